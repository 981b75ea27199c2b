// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/WordReading.h"

#include <vector>

// The readings a word list cannot settle: characters whose reading depends on their role in
// the sentence (地 and 得 as particles, 还 as "give back", 只 as a measure word, 为 as "be",
// …). `run` is one run of Chinese characters of `text`, already split into words; the rules
// change the syllables of the characters of words without a fixed reading.
namespace ContextRules {

void Apply(QStringView text, std::vector<WordReading> &run);

} // namespace ContextRules
