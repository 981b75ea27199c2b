// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/ReadingTable.h"

#include <QSaveFile>

#include <algorithm>
#include <cstddef>
#include <cstring>

// Header: the file's first bytes, written and read as a raw copy of this struct, so its field
// order and layout are the format. The counts give the size of each section that follows, in the
// order syllables, characters, words, pool. The writer works out longestWord and totalFrequency
// ahead of time, so readers never scan the words.
struct ReadingTable::Header {
    char magic[8];
    std::uint32_t syllableCount;
    std::uint32_t characterCount;
    std::uint32_t wordCount;
    std::uint32_t poolUnits;
    std::uint32_t longestWord;
    std::uint32_t reserved;
    double totalFrequency;
    // Of the header's bytes before it and of every byte after it.
    std::uint64_t checksum;
};

// CharacterEntry: one entry per character, stored in ascending codePoint order because the writer
// walks a std::map keyed by code point; Character's binary search depends on that order. usual and
// engine are syllable ids, checked only when passed through SyllableText.
struct ReadingTable::CharacterEntry {
    std::uint32_t codePoint;
    std::uint16_t usual;
    std::uint16_t engine;
    std::uint32_t frequency;
};

// WordEntry: keyStart and keyLength, and readingStart and readingLength, index the shared char16_t
// pool in UTF-16 units. Entries are stored in the key order of the writer's std::map<QString>,
// which the binary searches in Word and MatchPrefix rely on.
struct ReadingTable::WordEntry {
    std::uint32_t keyStart;
    std::uint16_t keyLength;
    std::uint16_t readingLength;
    std::uint32_t readingStart;
    std::uint32_t frequency;
};

namespace {

// Open compares a file's first eight bytes with these and refuses any other file before trusting
// its counts.
constexpr char Magic[8] = {'T', 'V', 'K', 'R', 'E', 'A', 'D', '3'};

// Eight bytes a step, each step a bijection of the running value, so a change confined to one
// eight-byte word always changes the result; fast enough (several GB/s) that checking the
// whole table costs a few milliseconds on a worker.
class Checksummer {
public:
    // Whole eight-byte words are read with memcpy, so no alignment is needed. The last 0 to 7
    // bytes go into a zero-filled word, with their count in its top byte, so inputs that differ
    // only by trailing zero bytes still differ: 13 bytes give one full word, then a 5-byte tail
    // xored with 5 << 56. Even a size of 0 mixes one tail word.
    void Add(const uchar *bytes, qsizetype size) {
        qsizetype at = 0;
        for (; at + 8 <= size; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + at, 8);
            Mix(word);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes + at, size_t(size - at));
        Mix(tail ^ (std::uint64_t(size - at) << 56));
        // The total byte count over every Add call; Value folds it in, so a different split of the
        // same input length still ends up with the same length term.
        length_ += std::uint64_t(size);
    }
    // Value only reads the state, so it can be taken at any point without disturbing later Add
    // calls.
    std::uint64_t Value() const {
        std::uint64_t value = value_ ^ length_;
        value ^= value >> 33;
        value *= 0xFF51AFD7ED558CCDULL;
        value ^= value >> 33;
        return value;
    }

private:
    // Each step undoes cleanly on a 64-bit value: xor, multiplication by an odd constant, then a
    // rotation by 31. The class comment's bijection claim rests on this.
    void Mix(std::uint64_t word) {
        value_ ^= word;
        value_ *= 0x9E3779B97F4A7C15ULL;
        value_ = (value_ << 31) | (value_ >> 33);
    }
    std::uint64_t value_ = 0xCBF29CE484222325ULL;
    std::uint64_t length_ = 0;
};

// The checksum field is left out of its own sum, so this is how many header bytes come before it
// and are covered.
constexpr qsizetype ChecksumOffset = qsizetype(offsetof(ReadingTable::Header, checksum));

// Reader and writer both call this over the same file image: the header up to the checksum field,
// then everything after the header, fed to one running sum. size must be at least sizeof(Header),
// which Open ensures before BodyIntact can run.
std::uint64_t ChecksumOf(const uchar *file, qsizetype size) {
    Checksummer sum;
    sum.Add(file, ChecksumOffset);
    const qsizetype bodyStart = qsizetype(sizeof(ReadingTable::Header));
    sum.Add(file + bodyStart, size - bodyStart);
    return sum.Value();
}

// Offsets are checked where they are used, so a damaged file can give wrong readings but never
// makes a lookup read outside it; checking them all when the file is opened would page in all
// of it (ten milliseconds at every start and in every render helper).
bool InPool(std::uint32_t start, std::uint16_t length, std::uint32_t poolUnits) {
    // Widened to 64 bits so start + length cannot wrap. For example, start 0xFFFFFFF0 with length
    // 0x20 gives 0x100000010, which is rejected, and not a wrapped 0x10.
    return qint64(start) + length <= qint64(poolUnits);
}

// A key outside the pool becomes an empty view. That can misplace a binary search but never reads
// past the mapping.
QStringView KeyOf(const ReadingTable::WordEntry &entry, const char16_t *pool,
                  std::uint32_t poolUnits) {
    if (!InPool(entry.keyStart, entry.keyLength, poolUnits))
        return {};
    return QStringView(pool + entry.keyStart, entry.keyLength);
}

} // namespace

ReadingTable::ReadingTable() = default;
ReadingTable::~ReadingTable() = default;

// header_ is cleared first, so a failure at any step leaves IsOpen false, even after an earlier
// successful Open. Replacing file_ drops the previously opened file.
bool ReadingTable::Open(const QString &path) {
    header_ = nullptr;
    file_ = std::make_unique<QFile>(path);
    if (!file_->open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file_->size();
    // A file smaller than the header cannot hold the magic or the counts.
    if (size < qint64(sizeof(Header)))
        return false;
    // The whole file is mapped at once; only the pages a lookup touches are actually read.
    const uchar *base = file_->map(0, size);
    if (!base)
        return false;
    const auto *header = reinterpret_cast<const Header *>(base);
    if (std::memcmp(header->magic, Magic, sizeof Magic) != 0)
        return false;
    // The size is computed in 64 bits from the header's own counts and must match the file
    // exactly. Example: 2 syllables, 1 character, 1 word and 5 pool units need sizeof(Header) + 16
    // + 12 + 16 + 10 bytes. Because of this check, every section pointer set below lies inside the
    // mapping.
    const qint64 expected = qint64(sizeof(Header)) + qint64(header->syllableCount) * 8 +
                            qint64(header->characterCount) * qint64(sizeof(CharacterEntry)) +
                            qint64(header->wordCount) * qint64(sizeof(WordEntry)) +
                            qint64(header->poolUnits) * 2;
    if (expected != size)
        return false;
    // The sections lie back to back in the order Write appends them, so each starts where the
    // previous one ends.
    const uchar *at = base + sizeof(Header);
    syllables_ = reinterpret_cast<const char(*)[8]>(at);
    at += header->syllableCount * 8;
    characters_ = reinterpret_cast<const CharacterEntry *>(at);
    at += header->characterCount * sizeof(CharacterEntry);
    words_ = reinterpret_cast<const WordEntry *>(at);
    at += header->wordCount * sizeof(WordEntry);
    pool_ = reinterpret_cast<const char16_t *>(at);
    // header_ is set only after every check has passed; it is what marks the table as open.
    header_ = header;
    return true;
}

// Recomputes the sum over the whole mapping, touching every page, and compares it with the stored
// value; a closed table gives false.
bool ReadingTable::BodyIntact() const {
    if (!header_)
        return false;
    return ChecksumOf(reinterpret_cast<const uchar *>(header_), file_->size()) == header_->checksum;
}

std::uint64_t ReadingTable::Checksum() const {
    return header_ ? header_->checksum : 0;
}

// Binary search by code point. A character that is absent gives the default CharacterReadings:
// NoSyllable for both readings and frequency 0.
ReadingTable::CharacterReadings ReadingTable::Character(char32_t c) const {
    if (!header_)
        return {};
    const CharacterEntry *end = characters_ + header_->characterCount;
    const CharacterEntry *found =
        std::lower_bound(characters_, end, c, [](const CharacterEntry &entry, char32_t value) {
            return entry.codePoint < value;
        });
    if (found == end || found->codePoint != c)
        return {};
    return {found->usual, found->engine, found->frequency};
}

namespace {

// lower_bound passes (element, value) to this comparator, so the result is the first entry whose
// key is not less than key.
const ReadingTable::WordEntry *FirstNotBefore(const ReadingTable::WordEntry *begin,
                                              const ReadingTable::WordEntry *end,
                                              const char16_t *pool, std::uint32_t poolUnits,
                                              QStringView key) {
    return std::lower_bound(
        begin, end, key,
        [pool, poolUnits](const ReadingTable::WordEntry &entry, QStringView value) {
            return KeyOf(entry, pool, poolUnits).compare(value) < 0;
        });
}

} // namespace

// With the keys 中国 and 中国人, searching 中国 lands on 中国 itself, which matches. Searching 中 lands on
// 中国, which does not match, so the result is null.
const ReadingTable::WordEntry *ReadingTable::Word(QStringView key) const {
    if (!header_)
        return nullptr;
    const WordEntry *end = words_ + header_->wordCount;
    const std::uint32_t units = header_->poolUnits;
    const WordEntry *found = FirstNotBefore(words_, end, pool_, units, key);
    return found != end && KeyOf(*found, pool_, units) == key ? found : nullptr;
}

// In sorted order, every key that starts with prefix comes right after the exact key, if there is
// one, so one search answers both questions. With keys 中国, 中国人 and 中央, prefix 中国 gives word 中国,
// and the next entry 中国人 sets longerWords. Prefix 中 gives no word, but 中国 sets longerWords.
ReadingTable::PrefixMatch ReadingTable::MatchPrefix(QStringView prefix) const {
    PrefixMatch match;
    if (!header_)
        return match;
    const WordEntry *end = words_ + header_->wordCount;
    const std::uint32_t units = header_->poolUnits;
    const WordEntry *found = FirstNotBefore(words_, end, pool_, units, prefix);
    if (found != end && KeyOf(*found, pool_, units) == prefix) {
        match.word = found;
        ++found;
    }
    match.longerWords = found != end && KeyOf(*found, pool_, units).startsWith(prefix);
    return match;
}

std::uint32_t ReadingTable::Frequency(const WordEntry &word) const {
    return word.frequency;
}

// Readings are stored in the same char16_t pool and read back as uint16 syllable ids; the range is
// checked in pool units.
std::span<const std::uint16_t> ReadingTable::Reading(const WordEntry &word) const {
    // Its syllable numbers are checked by SyllableText, which every reader goes through.
    if (!header_ || !InPool(word.readingStart, word.readingLength, header_->poolUnits))
        return {};
    return {reinterpret_cast<const std::uint16_t *>(pool_ + word.readingStart), word.readingLength};
}

double ReadingTable::TotalFrequency() const {
    return header_ ? header_->totalFrequency : 0;
}

int ReadingTable::LongestWord() const {
    return header_ ? int(header_->longestWord) : 0;
}

// Each syllable slot holds 8 zero-padded bytes. strnlen stops at 8, so a syllable that fills the
// slot needs no terminator. Any id at or beyond syllableCount gives an empty view.
QLatin1StringView ReadingTable::SyllableText(std::uint16_t id) const {
    if (!header_ || id >= header_->syllableCount)
        return {};
    const char *text = syllables_[id];
    return QLatin1StringView(text, qsizetype(strnlen(text, 8)));
}

// Ids are handed out in first-seen order, which is also each syllable's position in syllables_ and
// in the file; asking again for the same text returns the same id.
std::uint16_t ReadingTableWriter::Syllable(const QString &syllable) {
    const auto found = syllableIds_.find(syllable);
    if (found != syllableIds_.end())
        return found->second;
    const auto id = std::uint16_t(syllables_.size());
    syllables_.push_back(syllable);
    syllableIds_.emplace(syllable, id);
    return id;
}

void ReadingTableWriter::SetCharacter(char32_t c, std::uint16_t usual, std::uint16_t engine,
                                      std::uint32_t frequency) {
    // A later call for the same character replaces the earlier readings.
    characters_[c] = {usual, engine, frequency};
}

void ReadingTableWriter::SetWord(const QString &key, const std::vector<std::uint16_t> &reading,
                                 std::uint32_t frequency) {
    words_[key] = {reading, frequency};
}

// The whole file is built in memory and its checksum is computed. It is then written through
// QSaveFile, whose commit replaces the target only when everything was written, so readers never
// see a half-written table.
bool ReadingTableWriter::Write(const QString &path) const {
    // Pool: every key, then every reading.
    std::vector<char16_t> pool;
    std::vector<ReadingTable::WordEntry> words;
    std::uint32_t longest = 0;
    double total = 0;
    // Walking words_ in map order emits entries already sorted for the readers. Each word adds its
    // key units and then its reading ids to the pool. Example: a first word 中国 with reading {5, 9}
    // gets keyStart 0 and readingStart 2, and the next word starts at pool unit 4.
    for (const auto &[key, entryData] : words_) {
        const auto &[reading, frequency] = entryData;
        total += frequency;
        ReadingTable::WordEntry entry{};
        entry.keyStart = std::uint32_t(pool.size());
        entry.keyLength = std::uint16_t(key.size());
        pool.insert(pool.end(), key.utf16(), key.utf16() + key.size());
        entry.readingStart = std::uint32_t(pool.size());
        entry.readingLength = std::uint16_t(reading.size());
        entry.frequency = frequency;
        pool.insert(pool.end(), reading.begin(), reading.end());
        words.push_back(entry);
        longest = std::max(longest, std::uint32_t(key.size()));
    }
    // Zero-initialised, so reserved and the checksum start at 0; the checksum is filled in only
    // after the body exists.
    ReadingTable::Header header{};
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.syllableCount = std::uint32_t(syllables_.size());
    header.characterCount = std::uint32_t(characters_.size());
    header.wordCount = std::uint32_t(words.size());
    header.poolUnits = std::uint32_t(pool.size());
    header.longestWord = longest;
    // Character frequencies join the word frequencies summed above, making TotalFrequency cover
    // both.
    for (const auto &[codePoint, readings] : characters_)
        total += readings.frequency;
    header.totalFrequency = total;

    // The header is appended as a placeholder. ChecksumOf skips its checksum field, so the later
    // overwrite does not change the sum.
    QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof header);
    for (const QString &syllable : syllables_) {
        // Syllables are stored as Latin-1 cut to 8 bytes and zero-padded; SyllableText's strnlen
        // recovers their length.
        char text[8] = {};
        const QByteArray latin = syllable.toLatin1();
        std::memcpy(text, latin.constData(), std::min<qsizetype>(latin.size(), 8));
        bytes.append(text, 8);
    }
    // characters_ is ordered by code point, which gives the sorted section that Character
    // searches.
    for (const auto &[codePoint, readings] : characters_) {
        const ReadingTable::CharacterEntry entry{std::uint32_t(codePoint), readings.usual,
                                                 readings.engine, readings.frequency};
        bytes.append(reinterpret_cast<const char *>(&entry), sizeof entry);
    }
    bytes.append(reinterpret_cast<const char *>(words.data()),
                 qsizetype(words.size() * sizeof(ReadingTable::WordEntry)));
    bytes.append(reinterpret_cast<const char *>(pool.data()), qsizetype(pool.size() * 2));
    header.checksum = ChecksumOf(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    std::memcpy(bytes.data(), &header, sizeof header);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}
