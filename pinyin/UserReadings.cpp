// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/UserReadings.h"

#include "pinyin/HanText.h"
#include "pinyin/Syllable.h"

#include <QRegularExpression>

namespace {

// A syllable with its tone, as a number (5 for the neutral one) or a mark, in the engine's
// form; empty when `written` is none. One without a tone is more likely forgotten than meant
// neutral.
QString TonedSyllable(QStringView written) {
    const QString syllable = Syllable::Normalise(written);
    // The last character of the normalised form is taken as its tone: a written syllable counts as
    // toned when it ends in a digit, or when, lowercased, it differs from the normalised form
    // without that last character, as a tone mark makes it differ; a bare spelling that normalises
    // to itself plus a tone is refused.
    const bool toned = !syllable.isEmpty() && (written.back().isDigit() ||
                                               written.toString().toLower() != syllable.chopped(1));
    return toned ? syllable : QString();
}

} // namespace

// Pinyin is tried first and counts only when every part is a toned syllable that PinyinAt measures
// through its full length; otherwise each part must be an English word, and one part that is not
// empties the whole reading. An empty right side gives an empty `said` on both paths, which Parse
// takes as no Latin reading.
UserReadings::LatinReading UserReadings::ParseLatinReading(QStringView written) {
    const QList<QStringView> parts = written.split(u' ', Qt::SkipEmptyParts);
    QStringList syllables;
    for (const QStringView part : parts) {
        const QString syllable = TonedSyllable(part);
        if (syllable.isEmpty() || Syllable::PinyinAt(syllable) != syllable.size())
            break;
        syllables.append(syllable);
    }
    if (!parts.isEmpty() && syllables.size() == parts.size())
        return {syllables.join(u' '), false};
    static const QRegularExpression english(QStringLiteral("^[A-Za-z]+(?:['-][A-Za-z]+)*$"));
    QStringList words;
    for (const QStringView part : parts) {
        if (!english.match(part).hasMatch())
            return {};
        words.append(part.toString());
    }
    return {words.join(u' '), true};
}

// Every skipped line is counted, but only the first NamedLines are kept, cut to NamedLength; the
// full length is kept so that TooLong can still tell an over-long line.
void UserReadings::Skip(int number, QStringView line) {
    ++malformedCount_;
    if (malformed_.size() < NamedLines)
        malformed_.append({number, line.left(NamedLength).toString(), line.size()});
}

UserReadings UserReadings::Parse(const QByteArray &contents) {
    UserReadings list;
    QString text = QString::fromUtf8(contents);
    // A leading byte-order mark would otherwise become part of the first line's word.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Views into the text: a long list is not copied line by line.
    int number = 0;
    // Lines are counted before any is skipped, so `number` is the file's 1-based line; in a "\r\n"
    // file each line keeps a '\r', which the trim below removes.
    for (const QStringView whole : QStringView(text).tokenize(u'\n')) {
        ++number;
        QStringView line = whole;
        if (const qsizetype comment = line.indexOf(u'#'); comment >= 0)
            line = line.left(comment);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // The length is measured after the comment is cut, but the skipped line is reported whole,
        // comment included.
        if (line.size() > LongestLine) {
            list.Skip(number, whole.trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line without '=', or one that starts with it, leaves the word empty, and such a line
        // fails both checks below and is skipped.
        const QString word = equals > 0 ? line.left(equals).trimmed().toString() : QString();
        // Counted in code points, so a character outside the BMP still takes one syllable.
        const QList<char32_t> characters = HanText::CodePoints(word);
        static const QRegularExpression latinWord(QStringLiteral("^[A-Za-z]+(?:-[A-Za-z]+)*$"));
        // A Latin word whose right side is neither pinyin nor English falls through to the Han
        // check below.
        if (latinWord.match(word).hasMatch()) {
            if (const LatinReading reading = ParseLatinReading(line.mid(equals + 1));
                !reading.said.isEmpty()) {
                list.latin_.insert(word, reading);
                continue;
            }
        }
        bool valid = HanText::IsAllHan(word);
        QStringList syllables;
        if (valid) {
            // Every syllable is read even after a bad one, and the count must match the
            // characters: 行长=hang2 zhang3 passes, 行长=hang2 fails.
            for (QStringView written : line.mid(equals + 1).split(u' ', Qt::SkipEmptyParts)) {
                const QString syllable = TonedSyllable(written);
                valid = valid && !syllable.isEmpty();
                syllables.append(syllable);
            }
            valid = valid && syllables.size() == characters.size();
        }
        if (!valid) {
            list.Skip(number, whole.trimmed());
            continue;
        }
        // QHash::insert replaces, so a word listed twice keeps the reading of its last line; only
        // Han words raise the longest length, not Latin ones.
        list.words_.insert(word, syllables);
        list.longest_ = std::max(list.longest_, int(word.size()));
    }
    return list;
}

QStringList UserReadings::Reading(QStringView word) const {
    return words_.value(word.toString());
}

// Entries come out in hash order, without comments or skipped lines; a Latin entry writes only
// `said`, so ParseLatinReading decides again on reading back whether it is English.
QByteArray UserReadings::ToText() const {
    QString text;
    for (auto entry = words_.cbegin(); entry != words_.cend(); ++entry)
        text += entry.key() + u'=' + entry.value().join(u' ') + u'\n';
    for (auto entry = latin_.cbegin(); entry != latin_.cend(); ++entry)
        text += entry.key() + u'=' + entry.value().said + u'\n';
    return text.toUtf8();
}
