// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

// The readings the Mandarin front end looks up, in one file built from Debian's dictionaries
// when the program is built: the words with how often they occur (which splits a run of
// characters into words) and, where a dictionary gives it, their reading; each character's
// usual reading and how often it stands alone; and the reading the engine itself gives each
// character. The file is memory-mapped, so every process that reads it shares its pages, and
// a lookup touches only the pages it needs. A damaged file may give wrong readings, but no
// lookup reads outside it; its header carries a checksum of the whole file, which
// BodyIntact checks (MandarinData does that once, in the background, before a table is used).
class ReadingTable {
public:
    static constexpr std::uint16_t NoSyllable = 0xFFFF;
    // The file's name beside the program.
    static constexpr const char *FileName = "mandarin-readings.bin";

    ReadingTable();
    ~ReadingTable();

    // False when the file is missing or not a table of this format. Reads the header only.
    bool Open(const QString &path);
    bool IsOpen() const { return header_ != nullptr; }
    // Whether the open table's content still gives the checksum its header was written with.
    // Reads every page of the file.
    bool BodyIntact() const;
    // The checksum the header gives; 0 when not open.
    std::uint64_t Checksum() const;

    struct CharacterReadings {
        std::uint16_t usual = NoSyllable;  // the reading of the character standing alone
        std::uint16_t engine = NoSyllable; // the reading the engine gives it
        std::uint32_t frequency = 0;       // how often it stands alone as a word
    };
    CharacterReadings Character(char32_t c) const;

    struct WordEntry;
    // The word spelt exactly `key` (two characters or more); null when there is none.
    const WordEntry *Word(QStringView key) const;
    // The word spelt `prefix`, if any, and whether longer words start with it: one search
    // for both, which is what splitting a run of characters asks at every step.
    struct PrefixMatch {
        const WordEntry *word = nullptr;
        bool longerWords = false;
    };
    PrefixMatch MatchPrefix(QStringView prefix) const;
    std::uint32_t Frequency(const WordEntry &word) const;
    // The word's reading, a syllable per character; empty when no dictionary gives one (its
    // characters are then read one by one). Pass each through SyllableText, which checks it.
    std::span<const std::uint16_t> Reading(const WordEntry &word) const;
    // The sum of every frequency, words and characters alike.
    double TotalFrequency() const;
    // Length of the longest word, in UTF-16 units.
    int LongestWord() const;

    QLatin1StringView SyllableText(std::uint16_t id) const;

    struct Header;
    struct CharacterEntry;

private:
    std::unique_ptr<QFile> file_;
    const Header *header_ = nullptr;
    const char (*syllables_)[8] = nullptr;
    const CharacterEntry *characters_ = nullptr;
    const WordEntry *words_ = nullptr;
    const char16_t *pool_ = nullptr;
};

// Builds a table file; used by the build step that converts the dictionaries.
class ReadingTableWriter {
public:
    std::uint16_t Syllable(const QString &syllable);
    void SetCharacter(char32_t c, std::uint16_t usual, std::uint16_t engine,
                      std::uint32_t frequency);
    // `reading` may be empty. A later entry of the same word replaces the earlier one.
    void SetWord(const QString &key, const std::vector<std::uint16_t> &reading,
                 std::uint32_t frequency);
    bool Write(const QString &path) const;

private:
    std::vector<QString> syllables_;
    std::map<QString, std::uint16_t> syllableIds_;
    std::map<char32_t, ReadingTable::CharacterReadings> characters_;
    std::map<QString, std::pair<std::vector<std::uint16_t>, std::uint32_t>> words_;
};
