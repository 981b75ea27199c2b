// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/MandarinFrontEnd.h"

#include <QString>
#include <QStringList>

#include <functional>

class EspeakSynth;

// Scores readings against the hand-written set tests/data/mandarin_readings.txt: for every
// Chinese character, whether the engine, given what the front end makes of the sentence, says
// the expected syllable (tone included). Judged by the engine itself: the phonemes it makes of
// what it is given against those it makes of the expected pinyin in the same place.
struct AccuracyCount {
    int right = 0;
    int total = 0;
    double Share() const { return total ? double(right) / total : 0; }
};

struct AccuracyScore {
    AccuracyCount polyphones; // the characters the set's "# polyphones:" line lists
    AccuracyCount others;
    QStringList misses; // "sentence: 字 expected→given", "(other) " before those not polyphones
};

struct ReadingSet {
    QString polyphones;
    QList<std::pair<QString, QStringList>> sentences;
    QString error; // why it could not be read; empty when it was
};
ReadingSet LoadReadingSet(const QString &path);

// `transcribe` gives what the engine is given for a sentence (the front end's ForEngine, or
// the sentence itself for the engine alone). `engine` must have a Mandarin voice selected.
AccuracyScore ScoreReadings(const ReadingSet &set, EspeakSynth &engine,
                            const std::function<EngineText(const QString &)> &transcribe);

// The sentence as the engine alone is given it.
EngineText Verbatim(const QString &sentence);

// Sentences with what a listener should hear, written down by hand: every syllable with its
// tone as said (after the changes of 一 and 不), numbers as said, English words in braces
// ("{Windows}", an acronym letter by letter "{G} {D} {P}"), and the pausing punctuation where
// the sentence has it. Scored end to end: the engine's phonemes for what it is given against
// its phonemes for the expected syllables, the whole sentence at once.
struct HeardSet {
    QList<std::pair<QString, QStringList>> sentences; // sentence, expected tokens
    QString error;
};
HeardSet LoadHeardSet(const QString &path);

struct HeardScore {
    int right = 0;
    int total = 0;
    QStringList misses; // sentence, what the engine was given, both phoneme strings
    double Share() const { return total ? double(right) / total : 0; }
};
HeardScore ScoreHeard(const HeardSet &set, EspeakSynth &engine,
                      const std::function<EngineText(const QString &)> &transcribe);
// The expected tokens as the engine reads them: pinyin for the Mandarin voice, and the
// braced words in elements of the English voice (SSML) where there are any.
QString ExpectedEngineText(const QStringList &tokens);
