// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the front end's reading table from Debian's dictionaries:
//   tovik-readings-build UNIHAN_FOLDER TERRA_DICT JIEBA_DICT PYZY_PHRASES OUTPUT
// Unihan gives each character's readings with their frequency in a modern corpus and the
// simplified forms of traditional characters; terra pinyin gives words with their readings
// (in traditional characters); jieba gives the words of today's simplified Chinese with their
// frequencies; libpyzy's phrase database tells how each is typed, which picks a word's
// reading; eSpeak NG itself tells which reading it gives each character.
#include "pinyin/ReadingTable.h"
#include "pinyin/readings-build/DictionarySources.h"
#include "pinyin/readings-build/EngineReadings.h"
#include "pinyin/readings-build/MainlandCorrections.h"
#include "pinyin/readings-build/WordReadings.h"

#include <QCoreApplication>
#include <QSet>

#include <cstdio>

// What a word or character the corpus does not know counts as.
constexpr quint32 RareFrequency = 2;

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 6) {
        std::fprintf(stderr, "usage: tovik-readings-build UNIHAN_FOLDER TERRA_DICT JIEBA_DICT "
                             "PYZY_PHRASES OUTPUT\n");
        return 2;
    }
    const QString output = arguments[5];
    QString error;
    UnihanData unihan;
    TerraData terra;
    WordFrequencies frequencies;
    if (!ReadUnihan(arguments[1], unihan, error) || !ReadTerra(arguments[2], terra, error) ||
        !ReadJieba(arguments[3], frequencies, error)) {
        std::fprintf(stderr, "tovik-readings-build: %s\n", qPrintable(error));
        return 1;
    }
    EngineReadings engine;
    if (!engine.Start()) {
        std::fprintf(stderr, "tovik-readings-build: eSpeak NG's Mandarin voice is missing\n");
        return 1;
    }

    const CharacterReadingMap characters = UsualCharacterReadings(unihan, terra);
    QSet<QString> syllableSet;
    for (const auto &readings : characters)
        for (const QString &syllable : readings)
            syllableSet.insert(syllable);
    const ListedReadings listed = ListTerraReadings(unihan, terra);
    // The phrases whose spelling can settle or correct a reading: the dictionary's words, and
    // the corpus's words no dictionary reads.
    QSet<QString> wanted;
    QStringList unread;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it)
        wanted.insert(it.key());
    for (auto it = frequencies.cbegin(); it != frequencies.cend(); ++it) {
        if (it.key().size() >= 2 && it.key().size() <= 4 && !listed.contains(it.key())) {
            wanted.insert(it.key());
            unread.append(it.key());
        }
    }
    PhraseSounds sounds;
    if (!ReadPhraseSounds(arguments[4], unihan, wanted, sounds, error)) {
        std::fprintf(stderr, "tovik-readings-build: %s\n", qPrintable(error));
        return 1;
    }
    WordReadingMap words = ChooseWordReadings(listed, sounds, unihan, characters);
    AddSpelledReadings(unread, sounds, unihan, characters, words);
    ApplyMainlandCorrections(words);
    for (const auto &reading : words)
        for (const QString &syllable : reading)
            syllableSet.insert(syllable);
    QStringList allSyllables(syllableSet.begin(), syllableSet.end());
    allSyllables.sort();

    ReadingTableWriter writer;
    for (const QString &syllable : std::as_const(allSyllables))
        writer.Syllable(syllable);
    for (auto it = characters.cbegin(); it != characters.cend(); ++it) {
        const char32_t c = it.key();
        const QString text = QString::fromUcs4(&c, 1);
        const QString engineReading = engine.ReadingOf(text, it.value(), allSyllables);
        writer.SetCharacter(c, writer.Syllable(it.value().front()),
                            engineReading.isEmpty() ? ReadingTable::NoSyllable
                                                    : writer.Syllable(engineReading),
                            std::max<quint32>(frequencies.value(text), RareFrequency));
    }
    // The words of the corpus, with the dictionary's reading where it has one, and the
    // dictionary's other words as rare ones.
    auto readingOf = [&](const QString &word) {
        std::vector<std::uint16_t> reading;
        for (const QString &syllable : words.value(word))
            reading.push_back(writer.Syllable(syllable));
        return reading;
    };
    qsizetype wordCount = 0;
    for (auto it = frequencies.cbegin(); it != frequencies.cend(); ++it) {
        if (it.key().size() >= 2) {
            writer.SetWord(it.key(), readingOf(it.key()), it.value());
            ++wordCount;
        }
    }
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        if (!frequencies.contains(it.key())) {
            writer.SetWord(it.key(), readingOf(it.key()), RareFrequency);
            ++wordCount;
        }
    }
    if (!writer.Write(output)) {
        std::fprintf(stderr, "tovik-readings-build: cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("tovik-readings-build: %lld characters, %lld words (%lld with a reading)\n",
                qlonglong(characters.size()), qlonglong(wordCount), qlonglong(words.size()));
    return 0;
}
