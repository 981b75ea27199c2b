// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/readings-build/DictionarySources.h"
#include "pinyin/readings-build/PhraseSounds.h"

#include <QHash>
#include <QMap>
#include <QStringList>

// Every reading of each character, the usual one (the one heard most in the corpus) first.
using CharacterReadingMap = QHash<char32_t, QStringList>;
CharacterReadingMap UsualCharacterReadings(const UnihanData &unihan, const TerraData &terra);

// Every reading the dictionary lists for each word, keyed by its spelling in simplified
// characters (and in the traditional ones the dictionary uses, so traditional texts read
// right too), in mainland tones.
using ListedReadings = QHash<QString, QList<QStringList>>;
ListedReadings ListTerraReadings(const UnihanData &unihan, const TerraData &terra);

// One reading for each word: of several, the one typed most often, then the one whose
// syllables are heard most often; corrected where the mainland types it otherwise.
using WordReadingMap = QMap<QString, QStringList>;
WordReadingMap ChooseWordReadings(const ListedReadings &listed, const PhraseSounds &sounds,
                                  const UnihanData &unihan, const CharacterReadingMap &characters);

// Readings for words no dictionary reads, where the phrase database spells a character
// otherwise than its usual reading (长大 zhang da): the reading of that spelling, in the
// character's usual tone where it has several.
void AddSpelledReadings(const QStringList &words, const PhraseSounds &sounds,
                        const UnihanData &unihan, const CharacterReadingMap &characters,
                        WordReadingMap &readings);
