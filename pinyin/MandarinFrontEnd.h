// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/ReadingTable.h"
#include "pinyin/SpokenText.h"
#include "pinyin/UserReadings.h"
#include "pinyin/WordReading.h"

#include <QString>

#include <memory>
#include <vector>

// What the engine is given for a piece of text, and where each part of it came from.
struct EngineText {
    QString text;
    // Consecutive stretches of `text`: those `verbatim` are the same characters in the piece
    // at `sourceStart`; the others are pinyin standing for the character at `sourceStart`.
    struct Stretch {
        qsizetype start = 0;
        qsizetype length = 0;
        qsizetype sourceStart = 0;
        bool verbatim = true;
    };
    std::vector<Stretch> stretches;
    qsizetype sourceSize = 0; // length of the piece
    // `text` is SSML: Latin words are said by the English voice, each in a voice element of
    // its own, and the Mandarin between them in elements of the Mandarin voice.
    bool markup = false;

    // The position in the piece that a position of `text` stands for (the piece's length for
    // the end); positions inside a syllable give its character.
    qsizetype SourcePosition(qsizetype position) const;
};

// The Mandarin reading front end: splits the Chinese runs of a text into words by longest
// match over the reading table and the user's list, settles the readings that depend on the
// sentence, and hands the engine pinyin with tone numbers for the words it would misread.
// Before that, digits, symbols, units and Latin words are turned into what is said
// (TextNormaliser), and after it the tone changes of 一 and 不 are made (ToneChanges).
class MandarinFrontEnd {
public:
    // The voices of the SSML the engine is given where a piece holds Latin words.
    static constexpr char MandarinVoice[] = "cmn-latn-pinyin";
    static constexpr char EnglishVoice[] = "en-us";

    MandarinFrontEnd(std::shared_ptr<const ReadingTable> table,
                     std::shared_ptr<const UserReadings> user);

    // The words of every Chinese run of `text` with their readings: the dictionary's tones,
    // or with `heard` the tones as they are said, after the changes of 一 and 不.
    // `spoken`: where `text` is a spoken text, which of its characters name digits.
    std::vector<WordReading> Words(QStringView text, bool heard = false,
                                   const SpokenText *spoken = nullptr) const;
    // What the engine is given for `piece`.
    EngineText ForEngine(QStringView piece) const;
    // `text` with each Chinese character written as its pinyin (dictionary tones), the
    // syllables of a word together and words separated by blanks ("ta1 qu4 yin2hang2");
    // everything else unchanged.
    QString Pinyin(QStringView text) const;
    // What a listener hears for `piece`, a syllable at a time with the tones as said
    // ("er4 ling2 er4 liu4 nian2"), English words in braces ("{Windows}"), punctuation kept.
    QString Heard(QStringView piece) const;

private:
    // A word of a split: [start, start + length), its table entry, whether it is the user's.
    struct WordSpan {
        qsizetype start = 0;
        qsizetype length = 0;
        const ReadingTable::WordEntry *word = nullptr;
        bool userWord = false;
    };
    // `particles`: positions that stand as words of their own (the adverbial 地).
    void Segment(QStringView text, qsizetype start, qsizetype end, qsizetype longest,
                 const std::vector<qsizetype> &particles, std::vector<WordSpan> &segments) const;
    bool IsAdverbialParticle(QStringView text, qsizetype start, qsizetype at, qsizetype end) const;
    void SplitRun(QStringView text, qsizetype start, qsizetype end, bool heard,
                  const SpokenText *spoken, std::vector<WordReading> &words) const;
    bool EngineReadsAlike(QStringView text, const WordReading &word) const;

    std::shared_ptr<const ReadingTable> table_;
    std::shared_ptr<const UserReadings> user_;
};
