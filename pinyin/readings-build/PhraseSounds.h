// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/readings-build/DictionarySources.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

// How often a phrase is typed with each toneless spelling, from libpyzy's phrase database
// (libpyzy-1.0-0v5: about 800,000 mainland phrases in simplified characters). It tells the
// readings of a word apart wherever they differ in more than the tone: 便宜 pian yi, 睡觉
// shui jiao, 长大 zhang da.
struct PhraseSpelling {
    QStringList syllables; // toneless, "pian" "yi"
    quint32 frequency = 0;
};
using PhraseSounds = QHash<QString, QList<PhraseSpelling>>;

// Reads the phrases of `wanted` (two to four characters). The database numbers initials and
// finals; which number is which is learnt from the characters that have one reading only.
bool ReadPhraseSounds(const QString &databasePath, const UnihanData &unihan,
                      const QSet<QString> &wanted, PhraseSounds &sounds, QString &error);

// A syllable without its tone: "pian2" -> "pian".
inline QString Toneless(const QString &syllable) {
    return syllable.chopped(1);
}
