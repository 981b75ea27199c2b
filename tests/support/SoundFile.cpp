#include "support/SoundFile.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>

namespace {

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
    if (withSamples) {
        sound.samples.resize(size_t(info.frames * info.channels));
        const sf_count_t read =
            sf_read_short(file, sound.samples.data(), sf_count_t(sound.samples.size()));
        sound.samples.resize(size_t(std::max<sf_count_t>(read, 0)));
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
