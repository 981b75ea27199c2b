#include "pinyin/TextNormaliser.h"

#include "pinyin/ChineseNumbers.h"
#include "pinyin/SayingTables.h"
#include "pinyin/Syllable.h"

#include <QRegularExpression>

#include <algorithm>

namespace TextNormaliser {

namespace {

using Kind = SpokenText::Kind;

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool IsLatin(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool IsUpper(QChar c) {
    return c >= u'A' && c <= u'Z';
}
bool IsCircled(QChar c) {
    return c >= u'\u2460' && c <= u'\u249B';
}
// The number a circled or bracketed figure stands for: ① 1, ⑴ 1, ⒈ 1.
int CircledValue(QChar c) {
    return (c.unicode() - 0x2460) % 20 + 1;
}

// Full-width digits, letters and the signs written with numbers, as their ordinary forms; one
// unit each, so positions stay.
QString Fold(QStringView piece) {
    QString folded = piece.toString();
    for (QChar &c : folded) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) ||
                          (u >= 0xFF41 && u <= 0xFF5A) ||
                          QStringView(u"％＋－．：／＝～＄＆＠＜＞").contains(c);
        if (wide)
            c = QChar(u - 0xFEE0);
    }
    return folded;
}

// Whether anything in the piece may be said otherwise than written.
bool NeedsSaying(QStringView folded) {
    static constexpr QStringView Signs = u"%‰℃℉°㎡㎥㎞㎏㎎㎜㎝¥￥$€£+×÷=≈≠<>≤≥&@~";
    for (const QChar c : folded) {
        if (c.unicode() < 0x80 ? (IsDigit(c) || IsLatin(c) || Signs.contains(c))
                               : (Signs.contains(c) || IsCircled(c)))
            return true;
    }
    return false;
}

bool StartsWithAny(QStringView text, std::span<const char16_t *const> words) {
    for (const char16_t *word : words) {
        if (text.startsWith(QStringView(word)))
            return true;
    }
    return false;
}

bool EndsWithAny(QStringView text, std::span<const char16_t *const> words) {
    for (const char16_t *word : words) {
        if (text.endsWith(QStringView(word)))
            return true;
    }
    return false;
}

// Builds the spoken text from the source, part by part, left to right.
class Builder {
public:
    explicit Builder(QStringView source) : source_(source) {
        spoken_.sourceSize = source.size();
        spoken_.text.reserve(source.size() + source.size() / 4);
    }
    qsizetype Copied() const { return copied_; }
    void CopyUpTo(qsizetype position) {
        if (position <= copied_)
            return;
        Append(Kind::Written, source_.sliced(copied_, position - copied_), position);
    }
    // `said` stands for the source from where the copy stopped up to `sourceEnd`.
    void Say(Kind kind, QStringView said, qsizetype sourceEnd) {
        if (said.isEmpty() || sourceEnd <= copied_)
            return;
        Append(kind, said, sourceEnd);
    }
    SpokenText Finish() {
        CopyUpTo(source_.size());
        return std::move(spoken_);
    }

private:
    void Append(Kind kind, QStringView text, qsizetype sourceEnd) {
        spoken_.parts.push_back(
            {spoken_.text.size(), text.size(), copied_, sourceEnd - copied_, kind});
        spoken_.text += text;
        copied_ = sourceEnd;
    }

    QStringView source_;
    SpokenText spoken_;
    qsizetype copied_ = 0;
};

// A number as written: digits with an optional grouping and decimals.
struct WrittenNumber {
    qsizetype end = 0;
    QString whole;
    QString decimals;
    bool grouped = false;
    bool Plain() const { return decimals.isEmpty() && !grouped; }
};

class Saying {
public:
    Saying(QStringView source, const QString &folded, const UserReadings *user)
        : source_(source), text_(folded), builder_(source), user_(user) {}

    SpokenText Run() {
        qsizetype at = 0;
        while (at < text_.size()) {
            const qsizetype next = SayAt(at);
            at = next > at ? next : at + 1;
        }
        return builder_.Finish();
    }

private:
    QChar At(qsizetype index) const {
        return index >= 0 && index < text_.size() ? text_[index] : QChar();
    }
    // Up to `count` characters of the source before `at`, without the blanks, colons and
    // copulas that stand between a word and its number (电话：, 验证码是).
    QStringView Before(qsizetype at, qsizetype count = 6) const {
        qsizetype end = at;
        while (end > 0 && QStringView(u" :：是为").contains(text_[end - 1]))
            --end;
        const qsizetype begin = std::max<qsizetype>(0, end - count);
        return QStringView(text_).sliced(begin, end - begin);
    }
    QStringView After(qsizetype at, qsizetype count = 6) const {
        while (at < text_.size() && text_[at] == u' ')
            ++at;
        return QStringView(text_).sliced(at, std::min<qsizetype>(count, text_.size() - at));
    }
    qsizetype DigitsEnd(qsizetype at) const {
        while (at < text_.size() && IsDigit(text_[at]))
            ++at;
        return at;
    }
    qsizetype LatinEnd(qsizetype at) const {
        while (at < text_.size() && IsLatin(text_[at]))
            ++at;
        return at;
    }
    QStringView Slice(qsizetype begin, qsizetype end) const {
        return QStringView(text_).sliced(begin, end - begin);
    }
    void Say(Kind kind, qsizetype from, QStringView said, qsizetype end) {
        builder_.CopyUpTo(from);
        builder_.Say(kind, said, end);
    }

    qsizetype SayAt(qsizetype at);
    qsizetype SayNumber(qsizetype from, qsizetype at);
    qsizetype SayDate(qsizetype at);
    qsizetype SayClock(qsizetype from, qsizetype at);
    qsizetype SayDigitString(qsizetype from, qsizetype at);
    qsizetype SayQuantity(qsizetype from, qsizetype at, bool negative);
    qsizetype SayLatin(qsizetype at);
    qsizetype SayAddress(qsizetype at, qsizetype end);
    qsizetype SayCurrency(qsizetype at);
    WrittenNumber ReadNumber(qsizetype at) const;
    const SayingTables::Unit *UnitAt(qsizetype at) const;

    QStringView source_;
    const QString &text_;
    Builder builder_;
    const UserReadings *user_;
};

qsizetype Saying::SayAt(qsizetype at) {
    const QChar c = text_[at];
    const QChar previous = At(at - 1);
    if (IsDigit(c))
        return SayNumber(at, at);
    if ((c == u'-' || c == u'−') && IsDigit(At(at + 1)) && !IsDigit(previous) &&
        !IsLatin(previous)) {
        // A minus sign: 负五, and 零下 before a temperature.
        const qsizetype next = SayQuantity(at, at + 1, true);
        if (next > at)
            return next;
    }
    if (IsLatin(c))
        return IsLatin(previous) ? at + 1 : SayLatin(at);
    if (const qsizetype next = SayCurrency(at); next > at)
        return next;
    if (IsCircled(c)) {
        Say(Kind::Named, at, ChineseNumbers::Quantity(QString::number(CircledValue(c))), at + 1);
        return at + 1;
    }
    // 9:00-18:00: the range between two times.
    if (QStringView(u"-~—–").contains(c) && IsDigit(previous) && IsDigit(At(at + 1))) {
        Say(Kind::Said, at, u"到", at + 1);
        return at + 1;
    }
    if (c == u'&' && at > 0) {
        Say(Kind::Said, at, u"和", at + 1);
        return at + 1;
    }
    // A sign between numbers: 1+1=2, 3×4, 8÷2.
    const QStringView before = Before(at, 1);
    const QStringView after = After(at + 1, 1);
    // x=-2: a sign between a letter and a negative number too.
    const bool minusAfter = !after.isEmpty() && after.front() == u'-' && IsDigit(At(at + 2));
    const bool nextToNumber = (!before.isEmpty() && IsDigit(before.back())) ||
                              (!after.isEmpty() && IsDigit(after.front())) || minusAfter;
    for (const SayingTables::Operator &sign : SayingTables::Operators()) {
        if (c == sign.written && nextToNumber) {
            Say(Kind::Said, at, QStringView(sign.said), at + 1);
            return at + 1;
        }
    }
    if (c == u'*' && !before.isEmpty() && IsDigit(before.back()) && !after.isEmpty() &&
        IsDigit(after.front())) {
        Say(Kind::Said, at, u"乘", at + 1);
        return at + 1;
    }
    return at + 1;
}

WrittenNumber Saying::ReadNumber(qsizetype at) const {
    WrittenNumber number;
    qsizetype end = DigitsEnd(at);
    number.whole = Slice(at, end).toString();
    // Grouped by thousands: 12,345 and 1,000,000; the first group has one to three digits.
    if (end - at <= 3) {
        qsizetype groupEnd = end;
        while (At(groupEnd) == u',' && DigitsEnd(groupEnd + 1) == groupEnd + 4) {
            number.whole += Slice(groupEnd + 1, groupEnd + 4);
            groupEnd += 4;
            number.grouped = true;
        }
        end = groupEnd;
    }
    if (At(end) == u'.' && IsDigit(At(end + 1))) {
        const qsizetype decimalsEnd = DigitsEnd(end + 1);
        number.decimals = Slice(end + 1, decimalsEnd).toString();
        end = decimalsEnd;
    }
    number.end = end;
    return number;
}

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

qsizetype Saying::SayNumber(qsizetype from, qsizetype at) {
    // A number among English words is theirs: Windows 10 Pro, reads 42 texts.
    const QStringView before = Before(at, 1);
    const QStringView after = After(DigitsEnd(at), 1);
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
    if (withDay && !After(match.capturedEnd(0), 1).startsWith(u"日") &&
        !After(match.capturedEnd(0), 1).startsWith(u"号"))
        said += ChineseNumbers::Quantity(match.capturedView(4)) + u'日';
    else if (withDay)
        said += ChineseNumbers::Quantity(match.capturedView(4));
    Say(Kind::Said, at, said, match.capturedEnd(0));
    return match.capturedEnd(0);
}

qsizetype Saying::SayClock(qsizetype from, qsizetype at) {
    // 14:30, 14:30:05; 3:2 after 比分 or before 获胜 is a score.
    static const QRegularExpression clock(
        QStringLiteral("(\\d{1,3}):(\\d{1,3})(?::(\\d{2}))?(?![\\d:])"));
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
        said = hours == 2 ? QStringLiteral("两") : ChineseNumbers::Quantity(match.capturedView(1));
        said += u'点';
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

qsizetype Saying::SayDigitString(qsizetype from, qsizetype at) {
    const qsizetype end = DigitsEnd(at);
    const qsizetype length = end - at;
    const QChar next = At(end);
    // A year: 1998年 一九九八年, unless the years are counted (历时1000年); 公元前221年.
    const bool era = Before(at, 3).endsWith(u"公元") || Before(at, 3).endsWith(u"公元前");
    if (((length == 4 && !EndsWithAny(Before(at, 3), SayingTables::YearCountBefore())) ||
         (era && length >= 2 && length <= 4)) &&
        next == u'年') {
        Say(Kind::Named, from, ChineseNumbers::DigitByDigit(Slice(at, end)), end);
        return end;
    }
    // Before() leaves out the 是 of 号码是, so the weak words are looked up in the text itself.
    const bool named = EndsWithAny(Before(at), SayingTables::DigitStringBefore()) ||
                       (length >= 5 && EndsWithAny(Slice(std::max<qsizetype>(0, at - 1), at),
                                                   SayingTables::LongDigitStringBefore()));
    const bool mobile = length == 11 && text_[at] == u'1';
    const bool numbered = StartsWithAny(After(end), SayingTables::DigitStringAfter());
    const bool code = length >= 3 && text_[at] == u'0' && next != u'.';
    // Longer than any quantity people say, or a number that only names something.
    const bool tooLong = length > 12 && next != u',';
    if (!(named || mobile || numbered || code || tooLong) || (length < 3 && !named))
        return -1;
    if (named && (next == u'.' || next == u',') && IsDigit(At(end + 1)))
        return -1; // 号码 followed by an amount is unusual; read it as a quantity
    // Telephone numbers are often grouped: 010-12345678, 400-800-1234.
    qsizetype stringEnd = end;
    QString said = ChineseNumbers::DigitByDigit(Slice(at, end), true);
    while (named && (At(stringEnd) == u'-' || At(stringEnd) == u' ') &&
           IsDigit(At(stringEnd + 1))) {
        const qsizetype groupEnd = DigitsEnd(stringEnd + 1);
        said += ChineseNumbers::DigitByDigit(Slice(stringEnd + 1, groupEnd), true);
        stringEnd = groupEnd;
    }
    Say(Kind::Named, from, said, stringEnd);
    return stringEnd;
}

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
        number = upper;
    }
    if (At(end) == u'%' || At(end) == u'‰') {
        prefix = At(end) == u'%' ? QStringLiteral("百分之") : QStringLiteral("千分之");
        ++end;
    }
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
        const qsizetype unitEnd =
            (At(end) == u' ' ? end + 1 : end) + QStringView(unit->written).size();
        Say(unit->english ? Kind::English : Kind::Said, end, QStringView(unit->said), unitEnd);
        end = unitEnd;
    }
    return end;
}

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
        if (QStringView(text_).sliced(end).startsWith(word))
            end += word.size();
        Say(Kind::Said, at, said + word.toString(), end);
        return end;
    }
    return -1;
}

qsizetype Saying::SayLatin(qsizetype at) {
    // E-mail and web addresses, part by part.
    static const QRegularExpression address(QStringLiteral(
        "(?:[A-Za-z0-9][A-Za-z0-9._%+-]*@[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}"
        "|(?:https?://)?(?:[A-Za-z0-9-]+\\.)+(?:com|cn|net|org|edu|gov|io|cc|info|me|tv|co|uk|"
        "jp|hk|tw|top|xyz)(?:/[A-Za-z0-9._~%/?=&#-]*)?)(?![A-Za-z0-9])"));
    const auto match = address.match(text_, at, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
    if (match.hasMatch())
        return SayAddress(at, match.capturedEnd(0));
    if (const qsizetype next = SayCurrency(at); next > at)
        return next;

    qsizetype end = LatinEnd(at);
    // Pinyin with its tone (yin2 hang2) is the Mandarin voice's own.
    const bool lowerCase = std::none_of(text_.begin() + at, text_.begin() + end, IsUpper);
    if (lowerCase && IsDigit(At(end)) && !IsDigit(At(end + 1)) &&
        Syllable::PinyinAt(Slice(at, end + 1)) == end + 1 - at)
        return end + 1;
    // A code: CA1234, G1234 (letters spelled, digits one by one).
    const qsizetype digitsEnd = DigitsEnd(end);
    if (end - at <= 3 && digitsEnd - end >= 2 && !IsLatin(At(digitsEnd)) &&
        std::all_of(text_.begin() + at, text_.begin() + end, IsUpper)) {
        QString letters;
        for (qsizetype k = at; k < end; ++k)
            letters += (letters.isEmpty() ? QString() : QStringLiteral(" ")) + text_[k];
        Say(Kind::English, at, letters, end);
        Say(Kind::Named, end, ChineseNumbers::DigitByDigit(Slice(end, digitsEnd), true), digitsEnd);
        return digitsEnd;
    }
    // Wi-Fi, e-mail: one word.
    QString word = Slice(at, end).toString();
    QString written = word;
    while (At(end) == u'-' && IsLatin(At(end + 1)) && LatinEnd(end + 1) - end <= 8) {
        const qsizetype partEnd = LatinEnd(end + 1);
        word += Slice(end + 1, partEnd);
        written += Slice(end, partEnd);
        end = partEnd;
    }
    // The user's list decides: pinyin for the Mandarin voice, or English words.
    if (user_) {
        const UserReadings::LatinReading reading = user_->Latin(written);
        if (!reading.said.isEmpty()) {
            Say(reading.english ? Kind::English : Kind::Said, at,
                reading.english ? reading.said : u' ' + reading.said + u' ', end);
            return end;
        }
    }
    // A letter standing alone is its name (x=-2, A股); capitals are spelled, as is app.
    const bool capitals = (word.size() >= 2 && std::all_of(word.begin(), word.end(), IsUpper)) ||
                          word == u"app" || word.size() == 1;
    bool spoken = false;
    for (const char16_t *known : SayingTables::CapitalWords())
        spoken = spoken || word.compare(QStringView(known), Qt::CaseInsensitive) == 0;
    if (capitals && !spoken) {
        QString letters;
        for (const QChar letter : word)
            letters += (letters.isEmpty() ? QString() : QStringLiteral(" ")) + letter.toUpper();
        word = letters;
    }
    Say(Kind::English, at, word, end);
    // COVID-19: the number after the word, without a minus.
    if (At(end) == u'-' && IsDigit(At(end + 1)))
        return SayQuantity(end, end + 1, false);
    return end;
}

qsizetype Saying::SayAddress(qsizetype at, qsizetype end) {
    for (qsizetype k = at; k < end;) {
        const QChar c = text_[k];
        if (IsLatin(c)) {
            const qsizetype wordEnd = LatinEnd(k);
            QString word = Slice(k, wordEnd).toString();
            const QString lower = word.toLower();
            const bool scheme = At(wordEnd) == u':';
            // www, http, cn: letters; com, net, org and names: words.
            if (lower == u"www" || scheme || (word.size() <= 2 && wordEnd == end)) {
                QString letters;
                for (const QChar letter : word)
                    letters +=
                        (letters.isEmpty() ? QString() : QStringLiteral(" ")) + letter.toUpper();
                word = letters;
            }
            qsizetype stop = wordEnd;
            if (scheme) // "://" is not said
                stop = std::min(end, wordEnd + 3);
            Say(Kind::English, k, word, stop);
            k = stop;
        } else if (IsDigit(c)) {
            const qsizetype digitsEnd = DigitsEnd(k);
            Say(Kind::Named, k, ChineseNumbers::DigitByDigit(Slice(k, digitsEnd), true), digitsEnd);
            k = digitsEnd;
        } else {
            const char16_t *said = c == u'.'   ? u"点"
                                   : c == u'@' ? u"at"
                                   : c == u'/' ? u"斜杠"
                                   : c == u'_' ? u"下划线"
                                   : c == u'-' ? u"杠"
                                               : u"";
            Say(c == u'@' ? Kind::English : Kind::Said, k, QStringView(said), k + 1);
            ++k;
        }
    }
    return end;
}

} // namespace

SpokenText Normalise(QStringView piece, const UserReadings *user) {
    const QString folded = Fold(piece);
    if (!NeedsSaying(folded)) {
        SpokenText spoken;
        spoken.text = piece.toString();
        spoken.sourceSize = piece.size();
        if (!piece.isEmpty())
            spoken.parts.push_back({0, piece.size(), 0, piece.size(), Kind::Written});
        return spoken;
    }
    return Saying(piece, folded, user).Run();
}

} // namespace TextNormaliser
