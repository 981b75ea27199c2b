// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QStringView>

// A word of a Chinese run and how it is read: [start, start + length) in UTF-16 units of the
// text, one syllable per character.
struct WordReading {
    qsizetype start = 0;
    qsizetype length = 0;
    QStringList syllables;
    // Read as a dictionary or the user's list gives it; otherwise each character has its
    // usual reading, which the context rules may change.
    bool fixed = false;
    // The user's list gave it: nothing changes it.
    bool userWord = false;
};
