#pragma once

#include <QString>

// The program's number conversions between texts and integers.
namespace NumberText {

// Reads a decimal integer: surrounding blanks allowed, an optional sign, digits, and
// an optional fraction that is cut off toward zero. The empty text or a text that is
// no number gives 0; a number outside the 32-bit range is clamped to it.
int ToInteger(const QString &text);

} // namespace NumberText
