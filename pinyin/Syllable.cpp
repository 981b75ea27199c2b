// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/Syllable.h"

#include <QRegularExpression>

namespace Syllable {

namespace {

// Vowels with a tone mark, and what they are without it.
struct MarkedVowel {
    char16_t marked;
    char16_t plain;
    int tone;
};
// ü with a mark becomes v. Syllabic n and m have no first-tone rows.
constexpr MarkedVowel MarkedVowels[] = {
    {u'ā', u'a', 1}, {u'á', u'a', 2}, {u'ǎ', u'a', 3}, {u'à', u'a', 4}, {u'ē', u'e', 1},
    {u'é', u'e', 2}, {u'ě', u'e', 3}, {u'è', u'e', 4}, {u'ī', u'i', 1}, {u'í', u'i', 2},
    {u'ǐ', u'i', 3}, {u'ì', u'i', 4}, {u'ō', u'o', 1}, {u'ó', u'o', 2}, {u'ǒ', u'o', 3},
    {u'ò', u'o', 4}, {u'ū', u'u', 1}, {u'ú', u'u', 2}, {u'ǔ', u'u', 3}, {u'ù', u'u', 4},
    {u'ǖ', u'v', 1}, {u'ǘ', u'v', 2}, {u'ǚ', u'v', 3}, {u'ǜ', u'v', 4}, {u'ń', u'n', 2},
    {u'ň', u'n', 3}, {u'ǹ', u'n', 4}, {u'ḿ', u'm', 2},
};

} // namespace

// The match is anchored at offset 0. Backtracking forces a full initial and a full final before
// the digit: for "zhang1", initial "z" fails, then "zh" and final "ang" match, giving 6.
qsizetype PinyinAt(QStringView text) {
    static const QRegularExpression pinyin(
        QStringLiteral("(?:[bpmfdtnlgkhjqxrzcsyw]|zh|ch|sh)?(?:a|o|e|ai|ei|ao|ou|an|en|ang|eng|"
                       "ong|er|i|ia|ie|iao|iu|ian|in|iang|ing|iong|u|ua|uo|uai|ui|uan|un|uang|"
                       "ueng|v|ve|van|vn|ue)[1-5]"),
        QRegularExpression::CaseInsensitiveOption);
    // toString copies the view, because the match runs on a QString.
    const auto match = pinyin.match(text.toString(), 0, QRegularExpression::NormalMatch,
                                    QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() ? match.capturedLength() : 0;
}

// Only the shape is checked: 2 to 7 units, lower-case a–z, and a final digit 1–5. "xyz1" passes,
// while "lü4" fails and needs "lv4".
bool IsValid(QStringView syllable) {
    if (syllable.size() < 2 || syllable.size() > 7)
        return false;
    const QChar tone = syllable.back();
    if (tone < u'1' || tone > u'5')
        return false;
    for (qsizetype i = 0; i + 1 < syllable.size(); ++i) {
        if (syllable[i] < u'a' || syllable[i] > u'z')
            return false;
    }
    return true;
}

QString Normalise(QStringView written) {
    QString letters;
    int tone = 0;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const char16_t c = QChar::toLower(written[i].unicode());
        // A digit counts as the tone only in last place. Anywhere else it is kept as a letter, and
        // IsValid then rejects it.
        if (c >= u'1' && c <= u'5' && i + 1 == written.size()) {
            tone = c - u'0';
            continue;
        }
        if (c == u'ü') {
            letters += u'v';
            continue;
        }
        if (c == u':' && letters.endsWith(u'u')) {
            letters.back() = u'v';
            continue;
        }
        bool wasMarked = false;
        for (const MarkedVowel &vowel : MarkedVowels) {
            if (vowel.marked == c) {
                // A second marked vowel, as in "hǎó", yields an empty string.
                if (tone != 0)
                    return {};
                letters += QChar(vowel.plain);
                tone = vowel.tone;
                wasMarked = true;
                break;
            }
        }
        if (!wasMarked)
            letters += QChar(c);
    }
    if (tone == 0)
        tone = 5;
    // "r5" has the letters "r" and tone 5, so it becomes "er5".
    if (letters == u"r")
        letters = QStringLiteral("er");
    // Trace for "Lǜ": the letters become "lv" with tone 4, giving "lv4".
    QString syllable = letters + QChar(u'0' + tone);
    return IsValid(syllable) ? syllable : QString();
}

} // namespace Syllable
