// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

typedef struct sf_private_tag SNDFILE;

// MP3 as the export writes it: MPEG layer III, mono, at a constant 56 kbit/s. Mono speech at
// 22 kHz sounds no different at higher rates, every player shows the right length of a
// constant-rate file, and an hour takes 25 MB.
//
// Pieces of one text encoded side by side by separate encoders are joined frame after frame.
// Each encoder starts its stream with an information frame (a LAME/Xing "Info" frame) that
// describes that stream alone; in a joined file a player would take its length for the whole
// file's, so pieces leave it out.
namespace Mp3Frames {

// Sets an MPEG encoder libsndfile has opened for writing to the export's rate; false when
// libsndfile refuses.
bool Configure(SNDFILE *sound);

// Encodes one piece of speech in memory into frames that can be joined to the pieces around
// it.
class PieceEncoder {
public:
    explicit PieceEncoder(int sampleRate);
    ~PieceEncoder();
    PieceEncoder(const PieceEncoder &) = delete;
    PieceEncoder &operator=(const PieceEncoder &) = delete;

    bool Write(const qint16 *samples, qsizetype count);
    // The piece's frames without its information frame (none for a piece without a sample);
    // nothing when encoding failed. The encoder is spent afterwards.
    std::optional<QByteArray> Finish();

private:
    struct Memory;
    Memory *memory_;
    SNDFILE *sound_ = nullptr;
    bool failed_ = false;
};

// Drops a stream's first frame when it is an information frame ("Info" or "Xing"), and any
// ID3 tag before it. False when `stream` does not start with an MPEG audio frame.
bool DropInformationFrame(QByteArray &stream);

} // namespace Mp3Frames
