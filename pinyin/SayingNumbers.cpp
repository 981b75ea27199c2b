// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as they are said: dates, times and scores, strings of digits, quantities with their
// signs, units and currencies.
#include "pinyin/ChineseNumbers.h"
#include "pinyin/Saying.h"

#include <QRegularExpression>

namespace TextNormaliser::Detail {

// Reads leading digits, then thousands groups only when that first run has one to three digits,
// then decimals. Example: "12,345.6" gives whole "12345", grouped true and decimals "6".
// "1234,567" stops after 1234, because a four-digit first run is never grouped.
WrittenNumber Saying::ReadNumber(qsizetype at) const {
    WrittenNumber number;
    qsizetype end = DigitsEnd(at);
    number.whole = Slice(at, end).toString();
    // Grouped by thousands: 12,345 and 1,000,000; the first group has one to three digits.
    if (end - at <= 3) {
        qsizetype groupEnd = end;
        // A group needs exactly three digits after the comma, so "1,2345" stops before the comma,
        // and "1,234" followed by more digits is not grouped either.
        while (At(groupEnd) == u',' && DigitsEnd(groupEnd + 1) == groupEnd + 4) {
            number.whole += Slice(groupEnd + 1, groupEnd + 4);
            groupEnd += 4;
            number.grouped = true;
        }
        end = groupEnd;
    }
    // A dot counts only when a digit follows, so the dot ending "3." stays in the text.
    if (At(end) == u'.' && IsDigit(At(end + 1))) {
        const qsizetype decimalsEnd = DigitsEnd(end + 1);
        number.decimals = Slice(end + 1, decimalsEnd).toString();
        end = decimalsEnd;
    }
    number.end = end;
    return number;
}

// One space may separate number and unit. The first entry in Units() whose written form starts
// here wins.
const SayingTables::Unit *Saying::UnitAt(qsizetype at) const {
    if (At(at) == u' ')
        ++at;
    for (const SayingTables::Unit &unit : SayingTables::Units()) {
        const QStringView written(unit.written);
        if (!QStringView(text_).sliced(std::min(at, text_.size())).startsWith(written))
            continue;
        // A unit is a word of its own: "5 min", not the "m" of "5 mins".
        if (IsLatin(written.back()) && IsLatin(At(at + written.size())))
            continue;
        return &unit;
    }
    return nullptr;
}

// Readers are tried in order: the English context, then dates, clocks, digit strings and
// quantities. Each returns a position not past at when it does not apply, so the next one is
// tried. from may lie before at, and then the said text also stands for the source between them.
qsizetype Saying::SayNumber(qsizetype from, qsizetype at) {
    // A number among English words is theirs: Windows 10 Pro, reads 42 texts.
    const QStringView before = Before(at, 1);
    const QStringView after = After(DigitsEnd(at), 1);
    // A plain number with a Latin word and one space on each side stays English ("Windows 10
    // Pro"). "5 km" does not count, because a unit follows, and neither does anything with source
    // still to be said before the digits.
    if (from == at && !before.isEmpty() && IsLatin(before.back()) && At(at - 1) == u' ' &&
        !after.isEmpty() && IsLatin(after.front()) && At(DigitsEnd(at)) == u' ' &&
        !UnitAt(DigitsEnd(at))) {
        Say(Kind::English, at, Slice(at, DigitsEnd(at)), DigitsEnd(at));
        return DigitsEnd(at);
    }
    if (const qsizetype next = SayDate(at); next > at)
        return next;
    if (const qsizetype next = SayClock(from, at); next > at)
        return next;
    if (const qsizetype next = SayDigitString(from, at); next > at)
        return next;
    return SayQuantity(from, at, false);
}

// Example: 2026-12-14 becomes 2026 digit by digit, then 年, then the Quantity of 12 and 月, then the
// Quantity of 14 and 日. The \2 back-reference makes both separators the same, so in 2026-12/14
// only the month form 2026-12 matches.
qsizetype Saying::SayDate(qsizetype at) {
    // 2026-12-14, 2026/12/14, 2026.12.14, and 2026-12 (a month).
    static const QRegularExpression date(
        QStringLiteral("(\\d{4})([-/.])(\\d{1,2})(?:\\2(\\d{1,2}))?(?!\\d|\\.\\d)"));
    const auto match = date.match(text_, at, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch())
        return -1;
    const int month = match.capturedView(3).toInt();
    const bool withDay = match.hasCaptured(4);
    const int day = withDay ? match.capturedView(4).toInt() : 1;
    // 2026.5 is a number, 2026-13-45 no date.
    if (month < 1 || month > 12 || day < 1 || day > 31 || (!withDay && match.captured(2) == u"."))
        return -1;
    QString said = ChineseNumbers::DigitByDigit(match.capturedView(1)) + u'年' +
                   ChineseNumbers::Quantity(match.capturedView(3)) + u'月';
    // When 日 or 号 already follows in the source, the day number is said without 日. The source word
    // is copied after it, so it is not doubled.
    if (withDay && !After(match.capturedEnd(0), 1).startsWith(u"日") &&
        !After(match.capturedEnd(0), 1).startsWith(u"号"))
        said += ChineseNumbers::Quantity(match.capturedView(4)) + u'日';
    else if (withDay)
        said += ChineseNumbers::Quantity(match.capturedView(4));
    Say(Kind::Said, at, said, match.capturedEnd(0));
    return match.capturedEnd(0);
}

// A time needs two-digit minutes, hours up to 24, and minutes and seconds under 60, and no score
// words around it. Anything else without seconds is a score, read as the Quantity of each side
// joined by 比. A non-time with seconds returns -1, so the next reader tries it.
qsizetype Saying::SayClock(qsizetype from, qsizetype at) {
    // 14:30, 14:30:05; 3:2 after 比分 or before 获胜 is a score.
    static const QRegularExpression clock(
        QStringLiteral("(\\d{1,6}):(\\d{1,6})(?::(\\d{2}))?(?![\\d:])"));
    const auto match = clock.match(text_, at, QRegularExpression::NormalMatch,
                                   QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch())
        return -1;
    const qsizetype end = match.capturedEnd(0);
    const int hours = match.capturedView(1).toInt();
    const int minutes = match.capturedView(2).toInt();
    const bool score = EndsWithAny(Before(at, 8), SayingTables::ScoreBefore()) ||
                       StartsWithAny(After(end), SayingTables::ScoreAfter());
    const bool time = !score && match.capturedView(2).size() == 2 && hours <= 24 && minutes < 60 &&
                      (!match.hasCaptured(3) || match.capturedView(3).toInt() < 60);
    QString said;
    if (time) {
        // The hour is compared as a number, so both 2:30 and 02:30 begin with 两.
        said = hours == 2 ? QStringLiteral("两") : ChineseNumbers::Quantity(match.capturedView(1));
        said += u'点';
        // Whole hours say no minutes (14:00 gives only the hour and 点). Minutes 1 to 9 get 零
        // before them, as in 14:05.
        if (minutes > 0 || match.hasCaptured(3))
            said += (minutes < 10 && minutes > 0 ? QStringLiteral("零") : QString()) +
                    ChineseNumbers::Quantity(match.capturedView(2));
        if (match.hasCaptured(3))
            said += u'分' + ChineseNumbers::Quantity(match.capturedView(3)) + u'秒';
    } else if (!match.hasCaptured(3)) {
        said = ChineseNumbers::Quantity(match.capturedView(1)) + u'比' +
               ChineseNumbers::Quantity(match.capturedView(2));
    } else {
        return -1;
    }
    Say(Kind::Said, from, said, end);
    return end;
}

// A four-digit number before 年 is a year, said digit by digit, unless a counting word precedes it
// (历时1000年). After 公元, or with 年代 following, two to four digits count as a year as well.
qsizetype Saying::SayDigitString(qsizetype from, qsizetype at) {
    const qsizetype end = DigitsEnd(at);
    const qsizetype length = end - at;
    const QChar next = At(end);
    // A year: 1998年 一九九八年, unless the years are counted (历时1000年); 公元前221年.
    // 90年代: a decade.
    const bool era = Before(at, 3).endsWith(u"公元") || Before(at, 3).endsWith(u"公元前") ||
                     (length == 2 && QStringView(text_).sliced(end).startsWith(u"年代"));
    if (((length == 4 && !EndsWithAny(Before(at, 3), SayingTables::YearCountBefore())) ||
         (era && length >= 2 && length <= 4)) &&
        next == u'年') {
        Say(Kind::Named, from, ChineseNumbers::DigitByDigit(Slice(at, end)), end);
        return end;
    }
    // Before() leaves out the 是 of 号码是, so the weak words are looked up in the text itself.
    // 拨打110或120: the second of two numbers named one after the other.
    const qsizetype joiner = at > 0 && QStringView(u"或和、/").contains(At(at - 1)) ? at - 1 : at;
    const bool alsoNamed = joiner < at && builder_.LastNamedEndsAt(joiner);
    const bool named = alsoNamed || EndsWithAny(Before(at), SayingTables::DigitStringBefore()) ||
                       (length >= 5 && EndsWithAny(Slice(std::max<qsizetype>(0, at - 1), at),
                                                   SayingTables::LongDigitStringBefore()));
    // An eleven-digit run starting with 1 is taken as a mobile number; three or more digits with a
    // leading 0, not followed by a decimal point, are taken as a code.
    const bool mobile = length == 11 && text_[at] == u'1';
    const bool numbered = StartsWithAny(After(end), SayingTables::DigitStringAfter());
    const bool code = length >= 3 && text_[at] == u'0' && next != u'.';
    // Longer than any quantity people say, or a number that only names something.
    const bool tooLong = length > 12 && next != u',';
    // Shorter than three digits, a number is read digit by digit only after a naming word;
    // otherwise it falls through to SayQuantity.
    if (!(named || mobile || numbered || code || tooLong) || (length < 3 && !named))
        return -1;
    if (named && (next == u'.' || next == u',') && IsDigit(At(end + 1)))
        return -1; // 号码 followed by an amount is unusual; read it as a quantity
    // Telephone numbers are often grouped: 010-12345678, 400-800-1234.
    qsizetype stringEnd = end;
    QString said = ChineseNumbers::DigitByDigit(Slice(at, end), true);
    // Only after a naming word do dash- or space-separated groups join one string: 400-800-1234 is
    // then read through both dashes, with no break said between groups.
    while (named && (At(stringEnd) == u'-' || At(stringEnd) == u' ') &&
           IsDigit(At(stringEnd + 1))) {
        const qsizetype groupEnd = DigitsEnd(stringEnd + 1);
        said += ChineseNumbers::DigitByDigit(Slice(stringEnd + 1, groupEnd), true);
        stringEnd = groupEnd;
    }
    Say(Kind::Named, from, said, stringEnd);
    return stringEnd;
}

// A whole part longer than ChineseNumbers::LongestQuantity is read digit by digit. Otherwise,
// after the number, a fraction or a range may follow, then % or ‰, then a unit, in that order.
qsizetype Saying::SayQuantity(qsizetype from, qsizetype at, bool negative) {
    WrittenNumber number = ReadNumber(at);
    qsizetype end = number.end;
    if (number.whole.size() > ChineseNumbers::LongestQuantity) {
        Say(Kind::Named, from, ChineseNumbers::DigitByDigit(Slice(at, end), true), end);
        return end;
    }
    auto said = [](const WrittenNumber &written) {
        return ChineseNumbers::Decimal(written.whole, written.decimals);
    };
    QString text = said(number);
    QString prefix;
    // A fraction: 1/2 二分之一; a range: 3-5 三到五, 3~5.
    const QChar sign = At(end);
    // A fraction needs plain numbers on both sides and a nonzero denominator, which is said first
    // (1/2 is the Quantity of 2, then 分之, then 一). A second slash after the denominator leaves it
    // to be read differently.
    if (sign == u'/' && number.Plain() && IsDigit(At(end + 1))) {
        const WrittenNumber denominator = ReadNumber(end + 1);
        if (denominator.Plain() && At(denominator.end) != u'/' && denominator.whole.toInt() > 0) {
            text = ChineseNumbers::Quantity(denominator.whole) + QStringLiteral("分之") + text;
            end = denominator.end;
        }
    } else if (QStringView(u"-~—–").contains(sign) && IsDigit(At(end + 1)) && !negative) {
        const WrittenNumber upper = ReadNumber(end + 1);
        const bool percent = At(upper.end) == u'%' && At(end - 1) != u'%';
        text = (percent ? QStringLiteral("百分之") : QString()) + text + u'到' +
               (percent ? QStringLiteral("百分之") : QString()) + said(upper);
        end = upper.end + (percent ? 1 : 0);
        // The upper end replaces number, so the 两 rule below looks at the number said last.
        number = upper;
    }
    // A sign after the number becomes a prefix. A range written with the sign on both ends
    // (10%-15%, or with 至) is read whole; without the second sign, only the first percentage is
    // taken.
    if (At(end) == u'%' || At(end) == u'‰') {
        const QChar sign = At(end);
        prefix = sign == u'%' ? QStringLiteral("百分之") : QStringLiteral("千分之");
        ++end;
        // 10%-15%: 百分之十到百分之十五.
        if (QStringView(u"-~—–至").contains(At(end)) && IsDigit(At(end + 1))) {
            const WrittenNumber upper = ReadNumber(end + 1);
            if (At(upper.end) == sign) {
                text += u'到' + prefix + said(upper);
                end = upper.end + 1;
            }
        }
    }
    // Units are looked for only when there is no percent prefix. A unit whose spoken form ends in
    // 度 marks a temperature, so a negative becomes 零下 and not 负.
    const SayingTables::Unit *unit = prefix.isEmpty() ? UnitAt(end) : nullptr;
    const bool temperature = unit && (QStringView(unit->said).endsWith(u"度"));
    if (negative)
        prefix = (temperature ? QStringLiteral("零下") : QStringLiteral("负")) + prefix;
    // 2 before a measure word or a unit is 两 (2个, 2公里), but 二 where it numbers (第2, 2号).
    if (number.whole == u"2" && number.Plain() && prefix.isEmpty() && !temperature &&
        text == u"二") {
        const QStringView before = Before(from, 2);
        const QStringView after = After(end, 1);
        const bool numbering =
            !before.isEmpty() && QStringView(u"第初周期拜").contains(before.back());
        const bool measured =
            unit || (!after.isEmpty() && SayingTables::MeasureWords.contains(after.front()) &&
                     !SayingTables::NumberingWords.contains(after.front()));
        if (measured && !numbering)
            text = QStringLiteral("两");
    }
    Say(Kind::Said, from, prefix + text, end);
    if (unit) {
        // The unit's end skips the one space UnitAt allowed, then the written unit, so both are
        // covered by its spoken form.
        const qsizetype unitEnd =
            (At(end) == u' ' ? end + 1 : end) + QStringView(unit->written).size();
        Say(unit->english ? Kind::English : Kind::Said, end, QStringView(unit->said), unitEnd);
        end = unitEnd;
    }
    return end;
}

// The first currency whose written sign starts at at is used. If no digit follows it (one space is
// allowed), the function returns -1 at once and tries no other currency.
qsizetype Saying::SayCurrency(qsizetype at) {
    for (const SayingTables::Currency &currency : SayingTables::Currencies()) {
        const QStringView written(currency.written);
        if (!QStringView(text_).sliced(at).startsWith(written))
            continue;
        qsizetype numberAt = at + written.size();
        if (At(numberAt) == u' ')
            ++numberAt;
        if (!IsDigit(At(numberAt)))
            return -1;
        const WrittenNumber number = ReadNumber(numberAt);
        QString said = ChineseNumbers::Decimal(number.whole, number.decimals);
        qsizetype end = number.end;
        // ¥100元: the sign and the word say the same.
        const QStringView word(currency.said);
        // ¥100元 is said as 100 then 元 once: the end is moved past the source word, so the copy
        // does not repeat it.
        if (QStringView(text_).sliced(end).startsWith(word))
            end += word.size();
        Say(Kind::Said, at, said + word.toString(), end);
        return end;
    }
    return -1;
}

} // namespace TextNormaliser::Detail
