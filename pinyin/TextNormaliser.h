// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/SpokenText.h"
#include "pinyin/UserReadings.h"

#include <QStringView>

// The first stage of the Mandarin front end: what is said for the digits, symbols, units and
// Latin words of a piece. Numbers are read by what they are (a quantity, a year, a date, a
// time, a score, a telephone number, money, a percentage, a fraction, a range), units and
// symbols after numbers as their Chinese words, and Latin words are kept for the English
// voice (acronyms spelled). Chinese text passes through as it is.
namespace TextNormaliser {

// `user`: the user's list, whose Latin words are said as it gives them.
SpokenText Normalise(QStringView piece, const UserReadings *user = nullptr);

} // namespace TextNormaliser
