// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles/SoundFileSink.h"

#include "soundfiles/Id3Tag.h"
#include "soundfiles/Mp3Frames.h"
#include "soundfiles/ReplacedFile.h"

#include <sndfile.h>

namespace {

// Vorbis: about 50 kbit/s for speech (a third of an hour's WAV in a tenth of its size).
constexpr double VorbisCompressionLevel = 0.7;

int LibsndfileFormat(SoundFormat format, SoundFileSink::Container container) {
    switch (format) {
    case SoundFormat::Mp3:
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    case SoundFormat::OggVorbis:
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case SoundFormat::Flac:
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case SoundFormat::Wav:
        break;
    }
    return (container == SoundFileSink::Container::Wav ? SF_FORMAT_WAV : SF_FORMAT_RF64) |
           SF_FORMAT_PCM_16;
}

bool SetString(SNDFILE *sound, int kind, const QString &text) {
    return text.isEmpty() || sf_set_string(sound, kind, text.toUtf8().constData()) == 0;
}

} // namespace

SoundFileSink::SoundFileSink(const QString &path, SoundFormat format, SoundTags tags,
                             qint64 wavDataLimit)
    : file_(path), format_(format), tags_(std::move(tags)), wavDataLimit_(wavDataLimit) {
    // A file that cannot be finished must not replace the earlier one.
    file_.setDirectWriteFallback(false);
}

SoundFileSink::~SoundFileSink() {
    Discard();
}

bool SoundFileSink::Open(int sampleRate, Container container) {
    container_ = format_ == SoundFormat::Wav ? container : Container::Wav;
    if (!file_.open(QIODevice::WriteOnly) || !OpenSoundFile(sampleRate, container_)) {
        failed_ = true;
        CloseSoundFile();
        file_.cancelWriting();
        return false;
    }
    return true;
}

bool SoundFileSink::OpenSoundFile(int sampleRate, Container container) {
    sampleRate_ = sampleRate;
    // The encoder's own ID3 texts are Latin-1 only: the tag goes in first, and libsndfile
    // writes the stream after it (it takes the descriptor's position as the file's start).
    if (format_ == SoundFormat::Mp3) {
        const QByteArray id3 = Id3v23Tag(tags_);
        return file_.write(id3) == id3.size() && file_.flush();
    }
    return OpenEncoder(container);
}

bool SoundFileSink::OpenEncoder(Container container) {
    SF_INFO info{};
    info.samplerate = sampleRate_;
    info.channels = 1;
    info.format = LibsndfileFormat(format_, container);
    // The descriptor stays the save file's: it is closed (and the file renamed) by Commit.
    sound_ = sf_open_fd(file_.handle(), SFM_WRITE, &info, SF_FALSE);
    if (!sound_)
        return false;
    if (format_ == SoundFormat::Mp3)
        return Mp3Frames::Configure(sound_);
    if (format_ == SoundFormat::OggVorbis) {
        double level = VorbisCompressionLevel;
        if (sf_command(sound_, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level) != SF_TRUE)
            return false;
    }
    return SetString(sound_, SF_STR_TITLE, tags_.title) &&
           SetString(sound_, SF_STR_ARTIST, tags_.artist) &&
           SetString(sound_, SF_STR_COMMENT, tags_.comment) &&
           SetString(sound_, SF_STR_DATE, tags_.date);
}

bool SoundFileSink::Write(const qint16 *samples, qsizetype count) {
    if (format_ == SoundFormat::Mp3 && !sound_ && file_.isOpen() && !failed_ &&
        (framesWritten_ || !OpenEncoder(container_)))
        failed_ = true;
    if (failed_ || outgrown_ || !sound_)
        return false;
    const qint64 bytes = qint64(count) * qint64(sizeof(qint16));
    if (format_ == SoundFormat::Wav && container_ == Container::Wav &&
        dataBytes_ + bytes > wavDataLimit_) {
        outgrown_ = true;
        return false;
    }
    if (sf_write_short(sound_, samples, sf_count_t(count)) != sf_count_t(count))
        failed_ = true;
    dataBytes_ += bytes;
    writeBack_.Grown(file_.handle(), bytes);
    return !failed_;
}

bool SoundFileSink::WriteFrames(const QByteArray &frames) {
    if (format_ != SoundFormat::Mp3 || sound_ || !file_.isOpen())
        failed_ = true;
    if (failed_)
        return false;
    framesWritten_ = true;
    if (file_.write(frames) != frames.size())
        failed_ = true;
    writeBack_.Grown(file_.handle(), frames.size());
    return !failed_;
}

void SoundFileSink::CloseSoundFile() {
    if (!sound_)
        return;
    // The sizes in the header (and the encoders' last frames) are written last; a failure
    // there is a broken file too.
    if (format_ == SoundFormat::Wav)
        sf_command(sound_, SFC_UPDATE_HEADER_NOW, nullptr, 0);
    if (sf_error(sound_) != SF_ERR_NO_ERROR)
        failed_ = true;
    if (sf_close(sound_) != 0)
        failed_ = true;
    sound_ = nullptr;
}

bool SoundFileSink::Commit() {
    // Its own sync and the closing come next.
    writeBack_.Finish();
    // An MP3 that got no samples at all is still a stream, an empty one.
    if (format_ == SoundFormat::Mp3 && !sound_ && !framesWritten_ && file_.isOpen() && !failed_ &&
        !OpenEncoder(container_))
        failed_ = true;
    if ((!sound_ && !framesWritten_) || outgrown_)
        return false;
    CloseSoundFile();
    if (failed_) {
        file_.cancelWriting();
        return false;
    }
    const ReplacedFile earlier(file_.fileName());
    if (!file_.commit()) {
        failed_ = true;
        return false;
    }
    return true;
}

void SoundFileSink::Discard() {
    writeBack_.Finish();
    CloseSoundFile();
    if (file_.isOpen()) {
        file_.cancelWriting();
        // Closing a cancelled save file removes the temporary file.
        file_.commit();
    }
}
