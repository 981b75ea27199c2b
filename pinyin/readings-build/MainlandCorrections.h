// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/readings-build/WordReadings.h"

// Words whose reading the dictionaries leave other than today's mainland standard gives it
// (现代汉语词典): the Taiwanese word list gives two readings and the choice lands on the one
// the mainland does not use (操场 cao1 chang3, not chang2), or it gives only a variant (衡量
// heng2 liang5), or no dictionary reads the word at all (好吃懒做). Written by hand from the
// dictionary; each replaces whatever the lists gave its simplified spelling. Words ending in
// 不着 or 得着 are set to zhao2 first.
void ApplyMainlandCorrections(WordReadingMap &words);
