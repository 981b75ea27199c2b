// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// One Mandarin syllable in the form the engine reads: lower-case pinyin, ü written as v,
// and a tone number 1–4, or 5 for the neutral tone ("lv4", "de5").
namespace Syllable {

// True for a syllable already in that form.
bool IsValid(QStringView syllable);
// True where `text` starts with a syllable of Mandarin (an initial, a final and a tone number,
// in either case): how long it is, or 0.
qsizetype PinyinAt(QStringView text);

// Brings the spellings the data and the users write into that form: tone marks ("lǜ"),
// "u:" and "ü" for v, upper case, a missing tone (neutral), and the erhua "r5" (儿 after a
// word) read as its own neutral syllable "er5". Empty when it cannot be made valid.
QString Normalise(QStringView written);

} // namespace Syllable
