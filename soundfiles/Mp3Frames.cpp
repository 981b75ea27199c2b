// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles/Mp3Frames.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace Mp3Frames {
namespace {

// libsndfile turns its 0..1 compression level into the bit rate; 0.7 is 56 kbit/s here.
constexpr double CompressionLevel = 0.7;

// The encoder's output, kept in memory: it writes the information frame last, going back to
// the start of the stream for it.
struct Stream {
    // The whole encoded stream, grown by StreamWrite and moved out by Finish once libsndfile has
    // closed.
    QByteArray bytes;
    // Where the next read or write lands; after a seek it may lie past the end of bytes.
    qsizetype position = 0;
};

sf_count_t StreamLength(void *data) {
    return static_cast<Stream *>(data)->bytes.size();
}

sf_count_t StreamSeek(sf_count_t offset, int whence, void *data) {
    auto &stream = *static_cast<Stream *>(data);
    // Any whence other than SEEK_SET or SEEK_CUR counts from the end: with 100 bytes, SEEK_END and
    // -10 gives position 90.
    const qsizetype base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? stream.position
                                                : stream.bytes.size();
    // A target before the start fails and leaves the position alone; one past the end is allowed.
    if (base + offset < 0)
        return -1;
    stream.position = base + offset;
    return stream.position;
}

sf_count_t StreamRead(void *destination, sf_count_t count, void *data) {
    auto &stream = *static_cast<Stream *>(data);
    // Clamped to what lies between position and end, so a read at or past the end copies nothing
    // and returns 0.
    const qsizetype available =
        std::clamp<qsizetype>(stream.bytes.size() - stream.position, 0, qsizetype(count));
    std::memcpy(destination, stream.bytes.constData() + stream.position, size_t(available));
    stream.position += available;
    return available;
}

sf_count_t StreamWrite(const void *source, sf_count_t count, void *data) {
    auto &stream = *static_cast<Stream *>(data);
    // A write past the end grows the array first; a write back at the start, as for the
    // information frame, overwrites in place.
    if (stream.position + count > stream.bytes.size())
        stream.bytes.resize(stream.position + count);
    std::memcpy(stream.bytes.data() + stream.position, source, size_t(count));
    stream.position += count;
    return count;
}

sf_count_t StreamTell(void *data) {
    return static_cast<Stream *>(data)->position;
}

// Bit rates in kbit/s by index, for MPEG-1 and for MPEG-2/2.5 layer III.
constexpr int Mpeg1Rates[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                112, 128, 160, 192, 224, 256, 320, 0};
constexpr int Mpeg2Rates[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
// Picked by the header's two sample-rate bits for MPEG-1, then halved for MPEG-2 and quartered for
// MPEG-2.5; index 3 is rejected below.
constexpr int SampleRates[3] = {44100, 48000, 32000};

struct FrameHeader {
    qsizetype length = 0;
    qsizetype sideInformation = 0; // bytes of side information after the 4-byte header
};

// The layer III frame starting at `at`, if one does.
std::optional<FrameHeader> FrameAt(const QByteArray &stream, qsizetype at) {
    if (at + 4 > stream.size())
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const unsigned char *>(stream.constData() + at);
    // All eleven sync bits must be set: the whole first byte and the top three bits of the second.
    if (bytes[0] != 0xFF || (bytes[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = (bytes[1] >> 3) & 3; // 3 = MPEG-1, 2 = MPEG-2, 0 = MPEG-2.5
    const int layer = (bytes[1] >> 1) & 3;   // 1 = layer III
    const int rateIndex = bytes[2] >> 4;
    const int sampleRateIndex = (bytes[2] >> 2) & 3;
    if (version == 1 || layer != 1 || sampleRateIndex == 3)
        return std::nullopt;
    const bool mpeg1 = version == 3;
    const int kbits = (mpeg1 ? Mpeg1Rates : Mpeg2Rates)[rateIndex];
    // Rate index 0 and index 15 give 0 in both tables and are refused.
    if (kbits == 0)
        return std::nullopt;
    // For example, index 1 under MPEG-2 gives 48000 >> 1 = 24000 Hz.
    const int sampleRate = SampleRates[sampleRateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const bool padding = (bytes[2] >> 1) & 1;
    const bool mono = (bytes[3] >> 6) == 3;
    FrameHeader header;
    // Worked: MPEG-2 at 56 kbit/s and 22050 Hz gives 72 * 56000 / 22050 = 182 bytes after integer
    // division, 183 with padding.
    header.length = (mpeg1 ? 144 : 72) * kbits * 1000 / sampleRate + (padding ? 1 : 0);
    // Channel-mode bits 3 mean mono, which has the shorter side information.
    header.sideInformation = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return header;
}

} // namespace

bool Configure(SNDFILE *sound) {
    int mode = SF_BITRATE_MODE_CONSTANT;
    // The result of the bit-rate mode is not checked; only the compression level decides the
    // return value.
    sf_command(sound, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    double level = CompressionLevel;
    return sf_command(sound, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level) == SF_TRUE;
}

struct PieceEncoder::Memory {
    Stream stream;
    // Callbacks in the order of libsndfile's virtual I/O struct; each one receives the stream as
    // its user data.
    SF_VIRTUAL_IO calls{StreamLength, StreamSeek, StreamRead, StreamWrite, StreamTell};
};

PieceEncoder::PieceEncoder(int sampleRate) : memory_(new Memory) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    sound_ = sf_open_virtual(&memory_->calls, SFM_WRITE, &info, &memory_->stream);
    // After a failed open or configure, Write returns false at once and Finish returns nothing.
    failed_ = !sound_ || !Configure(sound_);
}

PieceEncoder::~PieceEncoder() {
    if (sound_)
        sf_close(sound_);
    delete memory_;
}

bool PieceEncoder::Write(const qint16 *samples, qsizetype count) {
    // A short write makes the failure stick, and every later write is skipped.
    if (!failed_ && sf_write_short(sound_, samples, sf_count_t(count)) != sf_count_t(count))
        failed_ = true;
    return !failed_;
}

std::optional<QByteArray> PieceEncoder::Finish() {
    // A second call finds sound_ null and returns nothing, so the encoder is spent.
    if (!sound_)
        return std::nullopt;
    // Closing flushes the last frames and writes the information frame at the start, so the bytes
    // are only complete after this.
    if (sf_close(sound_) != 0)
        failed_ = true;
    sound_ = nullptr;
    QByteArray frames = std::move(memory_->stream.bytes);
    // A piece with no samples comes back empty, not as a failure.
    if (failed_ || (!frames.isEmpty() && !DropInformationFrame(frames)))
        return std::nullopt;
    return frames;
}

bool DropInformationFrame(QByteArray &stream) {
    qsizetype start = 0;
    // An ID3v2 tag: "ID3", version, flags, then its size in four 7-bit bytes.
    if (stream.startsWith("ID3") && stream.size() >= 10) {
        const auto *size = reinterpret_cast<const unsigned char *>(stream.constData() + 6);
        // The size counts seven bits per byte, plus the ten-byte header: size bytes 00 00 02 01
        // give 2 << 7 | 1 = 257, so the frames start at 267.
        start = 10 + ((qsizetype(size[0] & 0x7F) << 21) | (qsizetype(size[1] & 0x7F) << 14) |
                      (qsizetype(size[2] & 0x7F) << 7) | qsizetype(size[3] & 0x7F));
    }
    const std::optional<FrameHeader> first = FrameAt(stream, start);
    if (!first)
        return false;
    // The tag follows the side information: in MPEG-2 mono it is 4 + 9 = 13 bytes into the frame.
    const qsizetype tagAt = start + 4 + first->sideInformation;
    // Near the end, mid returns fewer than four bytes, which then match neither tag.
    const QByteArray tag = stream.mid(tagAt, 4);
    if (tag == "Info" || tag == "Xing")
        start += first->length;
    // Removes the ID3 tag and, when there is one, the information frame; with neither, start is 0
    // and nothing is removed.
    stream.remove(0, start);
    return true;
}

} // namespace Mp3Frames
