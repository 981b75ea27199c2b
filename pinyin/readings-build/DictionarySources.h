// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// What the build step reads from Debian's dictionary packages.

// One reading of a character with how often the source saw it (0 where it gives no figure).
struct WeightedReading {
    QString syllable;
    double weight = 0;
};

// Unihan (unicode-data): the readings of each character, most frequent first where the
// source counts them, and the simplified forms of each traditional one.
struct UnihanData {
    QHash<char32_t, std::vector<WeightedReading>> corpusReadings; // kHanyuPinlu, with counts
    QHash<char32_t, QStringList> dictionaryReadings; // kXHC1983, then kMandarin, kHanyuPinyin
    // The readings of today's standard in mainland China: kTGHZ2013, else kXHC1983.
    QHash<char32_t, QStringList> mainlandReadings;
    QHash<char32_t, std::vector<char32_t>> simplified; // kSimplifiedVariant
};
bool ReadUnihan(const QString &folder, UnihanData &data, QString &error);

// The terra pinyin dictionary (rime-data-terra-pinyin): words of two characters or more with
// each reading it lists, and single characters with their readings and shares.
struct TerraData {
    QHash<char32_t, std::vector<WeightedReading>> characters;
    // In the file's order; a word listed with several readings appears several times.
    std::vector<std::pair<QString, QStringList>> words;
};
bool ReadTerra(const QString &path, TerraData &data, QString &error);

// The jieba segmentation dictionary (python3-jieba): words in simplified characters with how
// often a large corpus has them; what splits a run of characters into words.
using WordFrequencies = QHash<QString, quint32>;
bool ReadJieba(const QString &path, WordFrequencies &words, QString &error);
