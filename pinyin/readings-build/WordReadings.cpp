// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/readings-build/WordReadings.h"
#include "pinyin/HanText.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Grammar decides these (高兴地, 跑得, 看着): the context rules read them where a word ends in
// one, and a typed spelling does not correct them.
const QList<char32_t> Particles{U'地', U'得', U'着', U'了', U'的', U'过'};

void AppendUnique(QStringList &list, const QString &syllable) {
    if (!syllable.isEmpty() && !list.contains(syllable))
        list.append(syllable);
}

// The dictionary writes 一 and 不 with the tone they take before another syllable; the
// table keeps dictionary tones and leaves tone changes to the engine.
QString DictionaryTone(char32_t c, const QString &syllable) {
    if (c == U'一' && syllable.startsWith(u"yi"))
        return QStringLiteral("yi1");
    if (c == U'不' && syllable.startsWith(u"bu"))
        return QStringLiteral("bu4");
    return syllable;
}

// The spellings of a word in simplified characters: each character that has simplified
// forms may take any of them (a few combinations at most).
QStringList SimplifiedSpellings(const QList<char32_t> &word, const UnihanData &unihan) {
    QList<QList<char32_t>> spellings{{}};
    for (const char32_t c : word) {
        const auto found = unihan.simplified.constFind(c);
        const std::vector<char32_t> options =
            found == unihan.simplified.cend() ? std::vector<char32_t>{c} : found.value();
        QList<QList<char32_t>> next;
        for (const auto &spelling : std::as_const(spellings)) {
            for (const char32_t option : options) {
                if (next.size() >= 8)
                    break;
                next.append(spelling + QList<char32_t>{option});
            }
        }
        spellings = next;
    }
    QStringList result;
    for (const auto &spelling : std::as_const(spellings))
        result.append(QString::fromUcs4(spelling.constData(), spelling.size()));
    return result;
}

} // namespace

CharacterReadingMap UsualCharacterReadings(const UnihanData &unihan, const TerraData &terra) {
    CharacterReadingMap characters;
    for (auto it = unihan.corpusReadings.cbegin(); it != unihan.corpusReadings.cend(); ++it) {
        std::vector<WeightedReading> byCount = it.value();
        // The corpus counts a character's neutral tone inside words too (宜 in 便宜, 候 in
        // 时候, 李 in 行李); standing alone it is neutral only where the mainland's
        // dictionaries list the neutral tone among its readings and it is by far its commonest
        // (了, 着, 的). Otherwise its commonest toned reading comes first, or else the
        // dictionaries' first.
        if (!byCount.empty() && byCount[0].syllable.endsWith(u'5')) {
            const QStringList mainland = unihan.mainlandReadings.value(it.key());
            const bool neutralListed = mainland.isEmpty() || mainland.contains(byCount[0].syllable);
            const auto toned = std::find_if(byCount.begin(), byCount.end(), [](const auto &r) {
                return !r.syllable.endsWith(u'5');
            });
            if (toned != byCount.end() && (!neutralListed || byCount[0].weight < 3 * toned->weight))
                std::rotate(byCount.begin(), toned, toned + 1);
            else if (toned == byCount.end() && !neutralListed)
                AppendUnique(characters[it.key()], mainland.front());
        }
        for (const WeightedReading &reading : byCount)
            AppendUnique(characters[it.key()], reading.syllable);
    }
    // Where the corpus does not know a character and today's mainland dictionary gives it a
    // single reading, that one comes first: the Taiwanese list's shares may favour a reading
    // the simplified form hardly has (吴, a surname, wu2 and not tun1).
    for (auto it = unihan.mainlandReadings.cbegin(); it != unihan.mainlandReadings.cend(); ++it) {
        if (it.value().size() == 1 && !unihan.corpusReadings.contains(it.key()))
            AppendUnique(characters[it.key()], it.value().front());
    }
    for (auto it = terra.characters.cbegin(); it != terra.characters.cend(); ++it) {
        std::vector<WeightedReading> byShare = it.value();
        std::stable_sort(byShare.begin(), byShare.end(),
                         [](const auto &a, const auto &b) { return a.weight > b.weight; });
        for (const WeightedReading &reading : byShare)
            AppendUnique(characters[it.key()], DictionaryTone(it.key(), reading.syllable));
    }
    for (auto it = unihan.dictionaryReadings.cbegin(); it != unihan.dictionaryReadings.cend(); ++it)
        for (const QString &syllable : it.value())
            AppendUnique(characters[it.key()], syllable);
    return characters;
}

namespace {

// Terra follows Taiwan's standard in places (和 han4 as "and", 髮 fa3); where today's mainland
// dictionaries give a character other readings, the one spelt the same takes the place of
// the Taiwanese tone, and a reading they do not know at all is not used.
QString MainlandSyllable(char32_t original, char32_t spelt, const QString &syllable,
                         const UnihanData &unihan) {
    if (syllable.endsWith(u'5'))
        return syllable;
    const QStringList mainland = unihan.mainlandReadings.value(spelt);
    if (mainland.isEmpty() || mainland.contains(syllable))
        return syllable;
    const QStringList originalReadings = unihan.mainlandReadings.value(original);
    const QStringView letters = QStringView(syllable).chopped(1);
    QString replacement;
    for (const QString &candidate : mainland) {
        if (QStringView(candidate).chopped(1) != letters)
            continue;
        // Of several tones, the one the traditional character has too.
        if (replacement.isEmpty() || originalReadings.contains(candidate))
            replacement = candidate;
    }
    return replacement;
}

} // namespace

ListedReadings ListTerraReadings(const UnihanData &unihan, const TerraData &terra) {
    ListedReadings listed;
    for (const auto &[word, reading] : terra.words) {
        const QList<char32_t> codePoints = HanText::CodePoints(word);
        QStringList spellings = SimplifiedSpellings(codePoints, unihan);
        if (!spellings.contains(word))
            spellings.prepend(word);
        for (const QString &spelling : std::as_const(spellings)) {
            const QList<char32_t> spelt = HanText::CodePoints(spelling);
            QStringList toned;
            for (qsizetype i = 0; i < codePoints.size(); ++i) {
                const QString syllable = MainlandSyllable(
                    codePoints[i], spelt[i], DictionaryTone(spelt[i], reading[i]), unihan);
                if (syllable.isEmpty())
                    break;
                toned.append(syllable);
            }
            if (toned.size() != codePoints.size())
                continue;
            QList<QStringList> &readings = listed[spelling];
            if (!readings.contains(toned))
                readings.append(toned);
        }
    }
    return listed;
}

namespace {

// How often the phrase database has the word typed the way `reading` spells it.
quint32 TypedFrequency(const QList<PhraseSpelling> &spellings, const QStringList &reading) {
    quint32 frequency = 0;
    for (const PhraseSpelling &spelling : spellings) {
        bool same = spelling.syllables.size() == reading.size();
        for (qsizetype i = 0; same && i < reading.size(); ++i)
            same = spelling.syllables[i] == Toneless(reading[i]);
        if (same)
            frequency = std::max(frequency, spelling.frequency);
    }
    return frequency;
}

// How many syllables of the reading differ from their characters' usual readings.
int Particularity(const QList<char32_t> &word, const QStringList &reading,
                  const CharacterReadingMap &characters) {
    int score = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QStringList usual = characters.value(word[i]);
        if (usual.isEmpty() || usual.front() != reading[i])
            ++score;
    }
    return score;
}

double HeardWeight(const QList<char32_t> &word, const QStringList &reading,
                   const UnihanData &unihan);

// Whether `a` and `b` differ only where one of them has the neutral tone.
bool DifferOnlyInNeutralTone(const QStringList &a, const QStringList &b) {
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && !a[i].endsWith(u'5') && !b[i].endsWith(u'5'))
            return false;
    }
    return true;
}

bool Better(const QStringList &a, const QStringList &b, const QList<char32_t> &word,
            const QList<PhraseSpelling> &spellings, const UnihanData &unihan,
            const CharacterReadingMap &characters) {
    const quint32 typedA = TypedFrequency(spellings, a);
    const quint32 typedB = TypedFrequency(spellings, b);
    if (typedA != typedB)
        return typedA > typedB;
    const double heardA = HeardWeight(word, a, unihan);
    const double heardB = HeardWeight(word, b, unihan);
    if (DifferOnlyInNeutralTone(a, b))
        return heardA > heardB;
    const int particularA = Particularity(word, a, characters);
    const int particularB = Particularity(word, b, characters);
    if (particularA != particularB)
        return particularA > particularB;
    return heardA > heardB;
}

// The spelling typed most often, or null when another is typed as often (为了 wei le and
// wei liao): then the phrase database cannot tell.
const PhraseSpelling *MostTyped(const QList<PhraseSpelling> &spellings) {
    const PhraseSpelling *most = nullptr;
    bool tied = false;
    for (const PhraseSpelling &spelling : spellings) {
        if (!most || spelling.frequency > most->frequency) {
            most = &spelling;
            tied = false;
        } else if (spelling.frequency == most->frequency) {
            tied = true;
        }
    }
    return tied ? nullptr : most;
}

// How often the corpus hears each syllable of the reading, as a sum of logarithms: what
// tells 着急 zhao2 ji2 from zhao1 ji2, 东西 dong1 xi5 from dong1 xi1.
double HeardWeight(const QList<char32_t> &word, const QStringList &reading,
                   const UnihanData &unihan) {
    double weight = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        double count = 0;
        for (const WeightedReading &heard : unihan.corpusReadings.value(word[i]))
            if (heard.syllable == reading[i])
                count = heard.weight;
        weight += std::log(count + 1);
    }
    return weight;
}

// The commonest reading of `c` that is spelt `toneless`; empty when it has none.
QString SpelledAs(char32_t c, const QString &toneless, const UnihanData &unihan,
                  const CharacterReadingMap &characters) {
    for (const QString &candidate : characters.value(c) + unihan.mainlandReadings.value(c)) {
        if (Toneless(candidate) == toneless)
            return candidate;
    }
    return {};
}

} // namespace

WordReadingMap ChooseWordReadings(const ListedReadings &listed, const PhraseSounds &sounds,
                                  const UnihanData &unihan, const CharacterReadingMap &characters) {
    WordReadingMap words;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        const QList<char32_t> word = HanText::CodePoints(it.key());
        const QList<PhraseSpelling> spellings = sounds.value(it.key());
        // The reading typed most often. Of equals: where they differ only in a neutral tone,
        // the one heard more often (东西 dong1 xi5, 去年 qu4 nian2); otherwise the more
        // particular one, since a dictionary lists a word with several readings when one is
        // its own (好学 hao4 xue2, 结实 jie1 shi5), then the one heard more often.
        QStringList best;
        for (const QStringList &reading : it.value()) {
            if (best.isEmpty() || Better(reading, best, word, spellings, unihan, characters))
                best = reading;
        }
        // Where the mainland types a syllable otherwise than the dictionary reads it (薄薄
        // bao bao, not bo bo), the mainland's spelling wins; but not for a particle, where a
        // name spelt alike misleads (美的 the brand, mei di).
        if (const PhraseSpelling *typed = MostTyped(spellings);
            typed && typed->syllables.size() == best.size()) {
            for (qsizetype i = 0; i < best.size(); ++i) {
                if (Toneless(best[i]) == typed->syllables[i] || Particles.contains(word[i]))
                    continue;
                if (const QString spelled =
                        SpelledAs(word[i], typed->syllables[i], unihan, characters);
                    !spelled.isEmpty())
                    best[i] = spelled;
            }
        }
        words.insert(it.key(), best);
    }
    return words;
}

void AddSpelledReadings(const QStringList &words, const PhraseSounds &sounds,
                        const UnihanData &unihan, const CharacterReadingMap &characters,
                        WordReadingMap &readings) {
    WordReadingMap spelled;
    for (const QString &word : words) {
        const auto found = sounds.constFind(word);
        if (found == sounds.cend() || Particles.contains(HanText::CodePoints(word).back()))
            continue;
        const PhraseSpelling *most = MostTyped(found.value());
        const QList<char32_t> codePoints = HanText::CodePoints(word);
        if (!most || most->syllables.size() != codePoints.size())
            continue;
        // What the dictionary's own words inside it say (相处 in 朝夕相处), else each
        // character's usual reading; the spelling then corrects what it spells otherwise.
        QStringList base;
        for (qsizetype at = 0; at < codePoints.size();) {
            qsizetype length = codePoints.size() - at;
            for (; length >= 2; --length) {
                const QString part = QString::fromUcs4(codePoints.constData() + at, length);
                if (part != word && readings.contains(part)) {
                    base += readings.value(part);
                    break;
                }
            }
            if (length < 2) {
                base += characters.value(codePoints[at]).value(0);
                length = 1;
            }
            at += length;
        }
        QStringList reading;
        bool differs = false;
        for (qsizetype i = 0; i < codePoints.size(); ++i) {
            if (!base[i].isEmpty() && Toneless(base[i]) == most->syllables[i]) {
                reading.append(base[i]);
                continue;
            }
            // Of the readings spelt so, the commonest.
            QString chosen;
            for (const QString &candidate :
                 characters.value(codePoints[i]) + unihan.mainlandReadings.value(codePoints[i])) {
                if (Toneless(candidate) == most->syllables[i]) {
                    chosen = candidate;
                    break;
                }
            }
            if (chosen.isEmpty())
                break;
            differs = true;
            reading.append(chosen);
        }
        if (reading.size() == codePoints.size() && differs)
            spelled.insert(word, reading);
    }
    readings.insert(spelled);
}
