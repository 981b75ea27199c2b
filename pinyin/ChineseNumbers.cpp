// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/ChineseNumbers.h"

namespace ChineseNumbers {

namespace {

constexpr char16_t Digit[] = u"零一二三四五六七八九";

// One section of four digits (0–9999); `leading` when nothing is said before it, so that
// 10–19 start with 十 rather than 一十. `wholeBefore`: the section stands before 万 or 亿.
QString Section(int value, bool leading, bool beforeLargeUnit) {
    if (value == 2 && beforeLargeUnit)
        return QStringLiteral("两");
    static constexpr char16_t Places[] = {u'千', u'百', u'十', 0};
    const int digits[] = {value / 1000, value / 100 % 10, value / 10 % 10, value % 10};
    QString said;
    bool zeroPending = false;
    for (int place = 0; place < 4; ++place) {
        const int digit = digits[place];
        if (digit == 0) {
            zeroPending = !said.isEmpty();
            continue;
        }
        if (zeroPending)
            said += u'零';
        zeroPending = false;
        const bool tens = place == 2;
        if (tens && digit == 1 && leading && said.isEmpty()) {
            said += u'十';
            continue;
        }
        // 两 before 千 and 百; 二 before 十 and as the last digit.
        said += digit == 2 && place < 2 ? u'两' : Digit[digit];
        if (Places[place])
            said += Places[place];
    }
    return said;
}

} // namespace

QString Quantity(QStringView digits) {
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    if (digits.isEmpty() || digits.size() > LongestQuantity)
        return DigitByDigit(digits);
    if (digits == u"0")
        return QStringLiteral("零");
    static constexpr const char16_t *Units[] = {u"", u"万", u"亿", u"万亿"};
    const qsizetype sections = (digits.size() + 3) / 4;
    QString said;
    bool gap = false; // a section of zeros, or fewer than four digits, after something said
    for (qsizetype index = sections - 1; index >= 0; --index) {
        const qsizetype end = digits.size() - index * 4;
        const qsizetype begin = std::max<qsizetype>(0, end - 4);
        const int value = digits.sliced(begin, end - begin).toInt();
        if (value == 0) {
            gap = !said.isEmpty();
            continue;
        }
        if (!said.isEmpty() && (gap || value < 1000))
            said += u'零';
        said += Section(value, said.isEmpty(), index > 0);
        said += QStringView(Units[index]);
        gap = false;
    }
    return said;
}

QString Decimal(QStringView whole, QStringView decimals) {
    QString said = Quantity(whole.isEmpty() ? QStringView(u"0") : whole);
    if (!decimals.isEmpty())
        said += u'点' + DigitByDigit(decimals);
    return said;
}

QString DigitByDigit(QStringView digits, bool yao) {
    QString said;
    said.reserve(digits.size());
    for (const QChar c : digits) {
        const int digit = c.unicode() - u'0';
        if (digit < 0 || digit > 9)
            continue;
        said += yao && digit == 1 ? u'幺' : Digit[digit];
    }
    return said;
}

} // namespace ChineseNumbers
