// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Numbers written in digits, said in Chinese.
namespace ChineseNumbers {

// A whole number as a quantity: "12345" 一万两千三百四十五, "10" 十, "1005" 一千零五, "200"
// 两百. `digits` holds ASCII digits only; leading zeros are dropped; up to 16 digits.
QString Quantity(QStringView digits);
// A number with its decimals: "3", "14" 三点一四.
QString Decimal(QStringView whole, QStringView decimals);
// Digit by digit: "2026" 二零二六; with `yao`, 1 is 幺 as in telephone numbers and codes.
QString DigitByDigit(QStringView digits, bool yao = false);
// The longest whole number Quantity says.
constexpr qsizetype LongestQuantity = 16;

} // namespace ChineseNumbers
