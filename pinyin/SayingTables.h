// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <span>

// The tables behind the saying of numbers, units and symbols: each row is what people say for
// what is written, and the tests pin each kind with a sentence.
namespace SayingTables {

// A unit written after a number, and what is said for it. `english`: said by the English
// voice, letter by letter (128GB 一百二十八 G B).
struct Unit {
    const char16_t *written;
    const char16_t *said;
    bool english = false;
};
// Longest written forms first, so that "km/h" wins over "km" and "km" over "m".
std::span<const Unit> Units();

// A currency sign written before a number, said after it: ¥100 一百元.
struct Currency {
    const char16_t *written;
    const char16_t *said;
};
std::span<const Currency> Currencies();

// Words before a number that make it a string of digits said one by one, 1 as 幺
// (电话, 房间, 航班, …), and those after it (303房间). Before a number of five digits or more,
// the weaker ones too (打10086).
std::span<const char16_t *const> DigitStringBefore();
std::span<const char16_t *const> LongDigitStringBefore();
std::span<const char16_t *const> DigitStringAfter();
// Words before a four-digit number and 年 that make it a count of years, not a year
// (历时1000年).
std::span<const char16_t *const> YearCountBefore();
// Words around "3:2" that make it a score or ratio (比分, 战胜, …) rather than a time.
std::span<const char16_t *const> ScoreBefore();
std::span<const char16_t *const> ScoreAfter();

// Measure words: 2 before them is 两 (2个, 2本), except those that number (2号, 2月, 2楼).
constexpr QStringView MeasureWords =
    u"个位名本次件只条张台辆家种天年岁斤块元角毛分秒周顿场把双对套份瓶杯碗口头匹棵朵片颗粒篇首"
    u"部架座间所栋项批道组队群句页吨升米度遍趟倍样小点千万百亿克公里户位轮声步人晚夜列排支枝根盒袋"
    u"箱包罐";
constexpr QStringView NumberingWords = u"号月日楼层级路班届期版章节回";

// Symbols said between numbers (1+1=2 一加一等于二).
struct Operator {
    char16_t written;
    const char16_t *said;
};
std::span<const Operator> Operators();

// Capital words said as words, not spelled (COVID, NASA).
std::span<const char16_t *const> CapitalWords();

} // namespace SayingTables
