// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "soundfiles/EarlyWriteBack.h"
#include "soundfiles/SoundFormat.h"
#include "soundfiles/SoundTags.h"

#include <QSaveFile>
#include <QString>

typedef struct sf_private_tag SNDFILE;

// A mono 16-bit sound file written block by block (WAV, MP3, Ogg Vorbis or FLAC, through
// libsndfile). It is written under a temporary name in the target folder and appears under its
// own name only on Commit, so a cancel, a failure or a full disk leaves nothing there (and an
// earlier file of that name whole).
//
// A plain WAV holds at most 4 GiB. Past that the file has to be RF64, but libsndfile writes
// RF64 (even when it shrinks it back to WAV) with an extensible format header that many WAV
// readers refuse. So a WAV starts plain and reports Outgrown() when the next block would not
// fit; the writer then starts over as RF64. The other formats have no such limit.
class SoundFileSink {
public:
    enum class Container { Wav, Rf64 };

    // What a plain WAV can hold: its RIFF size field counts 32 bits, header included.
    static constexpr qint64 WavDataLimit = 0xFFFFFFFFLL - 4096;

    explicit SoundFileSink(const QString &path, SoundFormat format = SoundFormat::Wav,
                           SoundTags tags = {}, qint64 wavDataLimit = WavDataLimit);
    SoundFileSink(const SoundFileSink &) = delete;
    SoundFileSink &operator=(const SoundFileSink &) = delete;
    ~SoundFileSink();

    // `container` matters for WAV only.
    bool Open(int sampleRate, Container container = Container::Wav);
    // False once any write has failed or the plain WAV is full; later writes are skipped.
    bool Write(const qint16 *samples, qsizetype count);
    // MP3 only: frames encoded elsewhere (Mp3Frames::PieceEncoder), appended as they are. A
    // file takes either frames or samples.
    bool WriteFrames(const QByteArray &frames);
    SoundFormat Format() const { return format_; }
    int SampleRate() const { return sampleRate_; }
    bool Failed() const { return failed_; }
    bool Outgrown() const { return outgrown_; }
    // Completes the file and moves it into place; false when anything went wrong on the way.
    bool Commit();
    // Removes the partial file.
    void Discard();

private:
    bool OpenSoundFile(int sampleRate, Container container);
    bool OpenEncoder(Container container);
    void CloseSoundFile();

    QSaveFile file_;
    SoundFormat format_;
    SoundTags tags_;
    qint64 wavDataLimit_;
    SNDFILE *sound_ = nullptr;
    int sampleRate_ = 0;
    // MP3's encoder is made at the first samples: a file made of frames has none.
    bool framesWritten_ = false;
    Container container_ = Container::Wav;
    qint64 dataBytes_ = 0;
    bool failed_ = false;
    bool outgrown_ = false;
    EarlyWriteBack writeBack_;
};
