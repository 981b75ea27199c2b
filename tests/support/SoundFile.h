// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>
#include <QString>

// A sound file as libsndfile reads it: the WAV files an export leaves, a reference made by
// another tool, or any other kind libsndfile knows.
struct SoundFile {
    bool opened = false;
    int rate = 0;
    int channels = 0;
    int format = 0; // libsndfile's SF_FORMAT_* bits: the container and the sample encoding
    qint64 frames = 0;
    QMap<int, QString> strings; // its tags, by libsndfile's SF_STR_* kind
    QList<qint16> samples;      // interleaved 16-bit samples; read by ReadSoundSamples only

    double Seconds() const { return rate > 0 ? double(frames) / rate : 0.0; }
};

// The file's format, length and tags; `opened` is false when libsndfile cannot read it.
SoundFile ReadSoundInfo(const QString &path);

// The same, and every sample of the file.
SoundFile ReadSoundSamples(const QString &path);
