// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ReadingAccuracy.h"

#include "pinyin/HanText.h"
#include "support/EngineProbe.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

// Reads lines of sentence, tab and space-separated syllables, one per Han character, as in 中国 with
// "zhong1 guo2"; blank and other '#' lines are skipped, and the first malformed line ends the load
// with error set and the sentences read so far kept.
ReadingSet LoadReadingSet(const QString &path) {
    ReadingSet set;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        set.error = QStringLiteral("cannot open ") + path;
        return set;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        // This test comes before the comment skip below, which would drop the line; 13 is the
        // length of the prefix, and a later such line replaces an earlier one.
        if (line.startsWith(QStringLiteral("# polyphones:"))) {
            set.polyphones = line.mid(13).trimmed();
            continue;
        }
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        const QStringList syllables = fields.value(1).split(u' ', Qt::SkipEmptyParts);
        int hanCount = 0;
        for (const char32_t c : HanText::CodePoints(fields[0]))
            hanCount += HanText::IsHan(c);
        // fields[0] always exists because split returns at least one part, so the Han count can be
        // taken before the field count is checked.
        if (fields.size() != 2 || syllables.size() != hanCount) {
            set.error = QStringLiteral("malformed line: ") + line;
            return set;
        }
        set.sentences.append({fields[0], syllables});
    }
    return set;
}

// A single verbatim stretch covers the whole sentence; ScoreReadings ignores verbatim stretches,
// so each character stands for itself.
EngineText Verbatim(const QString &sentence) {
    EngineText text;
    text.text = sentence;
    text.stretches.push_back({0, sentence.size(), 0, true});
    text.sourceSize = sentence.size();
    return text;
}

namespace {

// The engine's phonemes cut into syllables ("j'i35n_| X'a35N_|" is two).
QStringList PhonemeSyllables(EspeakSynth &engine, const QString &text) {
    static const QRegularExpression separators(QStringLiteral("(_\\|)|\\s+"));
    return PhonemesOf(engine, text).split(separators, Qt::SkipEmptyParts);
}

} // namespace

AccuracyScore ScoreReadings(const ReadingSet &set, EspeakSynth &engine,
                            const std::function<EngineText(const QString &)> &transcribe) {
    AccuracyScore score;
    QHash<QString, QString> alone; // a character or syllable said on its own -> phonemes
    auto phonemesAlone = [&](const QString &text) {
        auto found = alone.find(text);
        if (found == alone.end())
            found = alone.insert(text, PhonemesOf(engine, text));
        return found.value();
    };
    for (const auto &[sentence, expected] : set.sentences) {
        const EngineText given = transcribe(sentence);
        // The expected reading in the engine's terms: each character replaced by its syllable.
        QString expectedText;
        QList<qsizetype> hanPositions;
        qsizetype k = 0;
        for (qsizetype i = 0; i < sentence.size();) {
            int units = 1;
            const char32_t c = HanText::CodePointAt(sentence, i, units);
            if (HanText::IsHan(c)) {
                // Spaces keep each syllable apart from its neighbours, so 中a with zhong1 becomes "
                // zhong1 a"; k stays in step because loading checked one syllable per Han
                // character.
                expectedText += u' ' + expected[k++] + u' ';
                hanPositions.append(i);
            } else {
                expectedText += sentence.mid(i, units);
            }
            i += units;
        }
        // In context, so the engine's tone changes apply alike to both; where the two do not
        // cut into as many syllables as there are characters, each character is said alone.
        const QStringList givenSounds = PhonemeSyllables(engine, given.text);
        const QStringList expectedSounds = PhonemeSyllables(engine, expectedText);
        const bool aligned = givenSounds.size() == hanPositions.size() &&
                             expectedSounds.size() == hanPositions.size();
        for (qsizetype n = 0; n < hanPositions.size(); ++n) {
            const QString character = sentence.mid(hanPositions[n], 1);
            // What stands for this character in the engine's text.
            QString standIn = character;
            // The last non-verbatim stretch that starts at this character and does not begin with
            // a space wins; with none, the character stands for itself.
            for (const EngineText::Stretch &stretch : given.stretches) {
                if (!stretch.verbatim && stretch.sourceStart == hanPositions[n] &&
                    given.text[stretch.start] != u' ')
                    standIn = given.text.mid(stretch.start, stretch.length);
            }
            const bool right = aligned ? givenSounds[n] == expectedSounds[n]
                                       : phonemesAlone(standIn) == phonemesAlone(expected[n]);
            // These sets write 一 and 不 with the dictionary's tone; how their tone changes is
            // heard is scored on the sets of heard readings.
            if (character == u"一" || character == u"不")
                continue;
            // set.polyphones is a plain string, so contains tests whether the character occurs
            // among the listed characters.
            AccuracyCount &count =
                set.polyphones.contains(character) ? score.polyphones : score.others;
            ++count.total;
            if (right)
                ++count.right;
            else
                score.misses.append(
                    (set.polyphones.contains(character) ? QString() : QStringLiteral("(other) ")) +
                    QStringLiteral("%1: %2 %3→%4").arg(sentence, character, expected[n], standIn));
        }
    }
    return score;
}

// Each line is a sentence, a tab and tokens; every token must be a pinyin syllable with tone 1 to
// 5, a braced Latin word, or one character that is not a space, Latin letter, digit or brace, as
// in ni3 {Windows} ，. A line with no tokens or another kind of token ends the load with error set.
HeardSet LoadHeardSet(const QString &path) {
    HeardSet set;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        set.error = QStringLiteral("cannot open ") + path;
        return set;
    }
    static const QRegularExpression token(
        QStringLiteral("^(?:[a-z]+[1-5]|\\{[A-Za-z]+\\}|[^\\sA-Za-z0-9{}])$"));
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        const QStringList tokens = fields.value(1).split(u' ', Qt::SkipEmptyParts);
        const bool wellFormed = fields.size() == 2 && !tokens.isEmpty() &&
                                std::all_of(tokens.begin(), tokens.end(), [](const QString &t) {
                                    return token.match(t).hasMatch();
                                });
        if (!wellFormed) {
            set.error = QStringLiteral("malformed line: ") + line;
            return set;
        }
        set.sentences.append({fields[0], tokens});
    }
    return set;
}

// With no braced token, the tokens are simply joined by spaces. Otherwise each run of one kind
// becomes its own voice element, with runs joined directly and tokens inside a run joined by
// spaces: wo3 {Windows} hao3 gives a Mandarin element with wo3, an English one with Windows, then
// a Mandarin one with hao3.
QString ExpectedEngineText(const QStringList &tokens) {
    const bool english = std::any_of(tokens.begin(), tokens.end(),
                                     [](const QString &t) { return t.startsWith(u'{'); });
    QString text;
    bool inEnglish = false;
    bool open = false;
    for (const QString &token : tokens) {
        const bool word = token.startsWith(u'{');
        if (english && (!open || word != inEnglish)) {
            if (open)
                text += QStringLiteral("</voice>");
            text += QStringLiteral("<voice name=\"%1\">")
                        .arg(QLatin1StringView(word ? MandarinFrontEnd::EnglishVoice
                                                    : MandarinFrontEnd::MandarinVoice));
            open = true;
            inEnglish = word;
        } else if (!text.isEmpty()) {
            text += u' ';
        }
        text += word ? token.mid(1, token.size() - 2) : token;
    }
    if (open)
        text += QStringLiteral("</voice>");
    return text;
}

namespace {

// Phonemes without what only marks stress, pauses, clause ends and the voice in use, so that
// the same sounds compare equal however the text was cut into clauses and elements.
QString SoundsOf(EspeakSynth &engine, const QString &text) {
    // Removes parenthesised lowercase names, an underscore with an optional ':' or '!', and every
    // '|', apostrophe, comma and whitespace.
    static const QRegularExpression marks(QStringLiteral("\\([a-z-]+\\)|_[:!]?|[|',\\s]"));
    return PhonemesOf(engine, text).remove(marks);
}

} // namespace

HeardScore ScoreHeard(const HeardSet &set, EspeakSynth &engine,
                      const std::function<EngineText(const QString &)> &transcribe) {
    HeardScore score;
    for (const auto &[sentence, tokens] : set.sentences) {
        const EngineText given = transcribe(sentence);
        const QString expected = SoundsOf(engine, ExpectedEngineText(tokens));
        const QString heard = SoundsOf(engine, given.text);
        ++score.total;
        // An empty expected string never counts as right, so an engine without eSpeak, whose
        // phonemes are all empty, scores nothing instead of everything.
        if (heard == expected && !expected.isEmpty())
            ++score.right;
        else
            score.misses.append(
                QStringLiteral(
                    "%1\n    given    %2\n    expected %3\n    heard    %4\n    wanted   %5")
                    .arg(sentence, given.text, tokens.join(u' '), heard, expected));
    }
    return score;
}
