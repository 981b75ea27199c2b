// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's number conversions between texts and integers.
namespace NumberText {

// Reads the decimal number at the start of the text, the way BASIC's Val does: leading
// blanks, an optional sign, digits, and an optional fraction that is cut off toward
// zero; whatever follows the number is ignored, so " 12 " and "12abc" both give 12 and
// "97.9" gives 97. The empty text or a text that does not start with a number ("abc",
// ".5", "- 5") gives 0; a number outside the 32-bit range is clamped to it.
int ToInteger(const QString &text);

} // namespace NumberText
