// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SoundFile.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>

namespace {

// When libsndfile cannot open the file, a default SoundFile comes back: opened false and every
// field zero or empty.
SoundFile Read(const QString &path, bool withSamples) {
    SoundFile sound;
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return sound;
    sound.opened = true;
    sound.rate = info.samplerate;
    sound.channels = info.channels;
    sound.format = info.format;
    sound.frames = info.frames;
    // Only title, artist, comment and date are looked up; a missing tag leaves no map entry.
    for (const int kind : {SF_STR_TITLE, SF_STR_ARTIST, SF_STR_COMMENT, SF_STR_DATE}) {
        if (const char *text = sf_get_string(file, kind))
            sound.strings[kind] = QString::fromUtf8(text);
    }
    if (withSamples) {
        // Sized for every interleaved sample, e.g. 22050 stereo frames give 44100 shorts; then
        // shrunk to what was actually read, with a negative count treated as none.
        sound.samples.resize(qsizetype(info.frames * info.channels));
        const sf_count_t read =
            sf_read_short(file, sound.samples.data(), sf_count_t(sound.samples.size()));
        sound.samples.resize(qsizetype(std::max<sf_count_t>(read, 0)));
    }
    sf_close(file);
    return sound;
}

} // namespace

SoundFile ReadSoundInfo(const QString &path) {
    return Read(path, false);
}

SoundFile ReadSoundSamples(const QString &path) {
    return Read(path, true);
}
