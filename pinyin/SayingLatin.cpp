// SPDX-License-Identifier: GPL-3.0-or-later
// Latin letters as they are said: the user's words, e-mail and web addresses, codes, acronyms
// spelled and words for the English voice.
#include "pinyin/ChineseNumbers.h"
#include "pinyin/Saying.h"
#include "pinyin/Syllable.h"

#include <QRegularExpression>

#include <algorithm>

namespace TextNormaliser::Detail {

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
                          word.compare(u"app", Qt::CaseInsensitive) == 0 || word.size() == 1;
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

} // namespace TextNormaliser::Detail
