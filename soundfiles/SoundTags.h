// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

// What a sound file says about itself, for music players and phones.
struct SoundTags {
    QString title;
    QString artist;
    QString comment;
    QString date; // "yyyy-MM-dd"

    bool IsEmpty() const {
        return title.isEmpty() && artist.isEmpty() && comment.isEmpty() && date.isEmpty();
    }

    // A title longer than this many characters is cut.
    static constexpr int TitleLength = 60;

    // The tags of an exported text: titled by its first line that holds more than blanks, by
    // this program, with the voice that reads it and the day it was made.
    static SoundTags ForExport(const QString &text, const QString &voiceName, QDate day);
};
