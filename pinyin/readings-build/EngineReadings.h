// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Asks the engine how it reads things, to learn which reading it gives each character on
// its own: the front end hands it pinyin only where that differs from ours.
class EngineReadings {
public:
    // False when eSpeak NG or its Mandarin voice is missing.
    bool Start();
    // Of `candidates`, the syllable the engine reads `character` as; failing that, any
    // syllable of `allSyllables` it sounds like; empty when it reads it like none of them.
    QString ReadingOf(const QString &character, const QStringList &candidates,
                      const QStringList &allSyllables);

private:
    QString Phonemes(const QString &text);
    QHash<QString, QString> phonemes_;           // syllable -> its phonemes
    QHash<QString, QString> syllableOfPhonemes_; // phonemes -> first syllable with them
    bool indexed_ = false;
};
