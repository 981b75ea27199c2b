// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/WordReading.h"

#include <functional>
#include <vector>

// The tone changes of 一 and 不, which eSpeak NG does not make: 不 before a fourth tone is bu2
// (不是); 一 before a fourth tone is yi2 (一个), before the other tones yi4 (一起, 一年), and
// keeps yi1 as a number, an ordinal or at the end of a word (一九九八, 第一, 一月, 统一); both
// are neutral between a doubled verb or adjective (看一看, 是不是). `run` is one run of Chinese
// characters of `text` with its readings settled. The third-tone change is left to the engine,
// which makes it also on pinyin.
namespace ToneChanges {

// `keepsTone`, where given, says which positions of `text` name a digit and keep their tone.
void Apply(QStringView text, std::vector<WordReading> &run,
           const std::function<bool(qsizetype)> &keepsTone = {});

} // namespace ToneChanges
