// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/TextNormaliser.h"

#include "pinyin/ChineseNumbers.h"
#include "pinyin/Saying.h"

namespace TextNormaliser {

namespace Detail {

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
    // 9:00-18:00: the range between two times (a dash in 010-1234 is no range).
    if (QStringView(u"-~—–").contains(c) && IsDigit(previous) && At(at - 3) == u':' &&
        IsDigit(At(at + 1))) {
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
    // =, × and ÷ are said wherever they stand (会员价=原价×0.8); + and < > only by numbers
    // (C++, <b>).
    const bool saidAnywhere = QStringView(u"=×÷≈≠").contains(c);
    for (const SayingTables::Operator &sign : SayingTables::Operators()) {
        if (c == sign.written && (nextToNumber || saidAnywhere)) {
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

} // namespace Detail

namespace {

using namespace Detail;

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

} // namespace

SpokenText Normalise(QStringView piece, const UserReadings *user) {
    const QString folded = Fold(piece);
    if (!NeedsSaying(folded)) {
        SpokenText spoken;
        spoken.text = piece.toString();
        spoken.sourceSize = piece.size();
        if (!piece.isEmpty())
            spoken.parts.push_back({0, piece.size(), 0, piece.size(), SpokenText::Kind::Written});
        return spoken;
    }
    return Detail::Saying(piece, folded, user).Run();
}

} // namespace TextNormaliser
