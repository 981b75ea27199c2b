#include "speech/WavFileSink.h"

#include <sndfile.h>

WavFileSink::WavFileSink(const QString &path, qint64 wavDataLimit)
    : file_(path), wavDataLimit_(wavDataLimit) {
    // A file that cannot be finished must not replace the earlier one.
    file_.setDirectWriteFallback(false);
}

WavFileSink::~WavFileSink() {
    Discard();
}

bool WavFileSink::Open(int sampleRate, Container container) {
    container_ = container;
    if (!file_.open(QIODevice::WriteOnly)) {
        failed_ = true;
        return false;
    }
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = (container == Container::Wav ? SF_FORMAT_WAV : SF_FORMAT_RF64) | SF_FORMAT_PCM_16;
    // The descriptor stays the save file's: it is closed (and the file renamed) by Commit.
    sound_ = sf_open_fd(file_.handle(), SFM_WRITE, &info, SF_FALSE);
    if (!sound_) {
        failed_ = true;
        file_.cancelWriting();
        return false;
    }
    return true;
}

bool WavFileSink::Write(const qint16 *samples, qsizetype count) {
    if (failed_ || outgrown_ || !sound_)
        return false;
    const qint64 bytes = qint64(count) * qint64(sizeof(qint16));
    if (container_ == Container::Wav && dataBytes_ + bytes > wavDataLimit_) {
        outgrown_ = true;
        return false;
    }
    if (sf_write_short(sound_, samples, sf_count_t(count)) != sf_count_t(count))
        failed_ = true;
    dataBytes_ += bytes;
    return !failed_;
}

void WavFileSink::CloseSoundFile() {
    if (!sound_)
        return;
    // The sizes in the header are written last; a failure there is a broken file too.
    sf_command(sound_, SFC_UPDATE_HEADER_NOW, nullptr, 0);
    if (sf_error(sound_) != SF_ERR_NO_ERROR)
        failed_ = true;
    if (sf_close(sound_) != 0)
        failed_ = true;
    sound_ = nullptr;
}

bool WavFileSink::Commit() {
    if (!sound_ || outgrown_)
        return false;
    CloseSoundFile();
    if (failed_) {
        file_.cancelWriting();
        return false;
    }
    if (!file_.commit()) {
        failed_ = true;
        return false;
    }
    return true;
}

void WavFileSink::Discard() {
    CloseSoundFile();
    if (file_.isOpen()) {
        file_.cancelWriting();
        // Closing a cancelled save file removes the temporary file.
        file_.commit();
    }
}
