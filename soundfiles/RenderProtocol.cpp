// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles/RenderProtocol.h"

#include <cstring>

namespace RenderProtocol {
namespace {

void AppendNumber(QByteArray &out, quint32 value) {
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

std::optional<quint32> NumberAt(const QByteArray &bytes, qsizetype at) {
    quint32 value = 0;
    if (at < 0 || at + qsizetype(sizeof value) > bytes.size())
        return std::nullopt;
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    return value;
}

} // namespace

// Lays a message out as the tag byte, the payload length and the payload, so its size is always
// HeaderSize plus the payload's. For example, a 3-byte payload gives an 8-byte message.
QByteArray Message(Tag tag, const QByteArray &payload) {
    QByteArray message;
    message.reserve(HeaderSize + payload.size());
    message.append(char(tag));
    AppendNumber(message, quint32(payload.size()));
    message.append(payload);
    return message;
}

// The voice name is length-prefixed, but the readings are not: they take whatever follows the
// output byte. For example, with a 3-byte voice the output byte sits at offset 7 and the readings
// start at 8.
QByteArray VoiceMessage(const QByteArray &engineVoice, const QByteArray &userReadings,
                        Output output) {
    QByteArray payload;
    AppendNumber(payload, quint32(engineVoice.size()));
    payload.append(engineVoice).append(char(output)).append(userReadings);
    return Message(Tag::Voice, payload);
}

// The rate goes through qint32 so that a negative rate survives the round trip through
// ParseRange's qint32 cast. The text is sent as its raw UTF-16 units, two bytes each, in the
// machine's byte order.
QByteArray RangeMessage(int rate, QStringView text) {
    QByteArray payload;
    AppendNumber(payload, quint32(qint32(rate)));
    payload.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return Message(Tag::Range, payload);
}

QByteArray ProgressMessage(qsizetype done) {
    QByteArray payload;
    AppendNumber(payload, quint32(done));
    return Message(Tag::Progress, payload);
}

// Rejects a payload too short to hold the announced voice plus the output byte, and any output
// byte other than the two known ones. An 8-byte payload announcing a 3-byte voice parses, and its
// readings are empty.
std::optional<Voice> ParseVoice(const QByteArray &payload) {
    const auto length = NumberAt(payload, 0);
    if (!length || 4 + qsizetype(*length) + 1 > payload.size())
        return std::nullopt;
    const auto output = Output(payload.at(4 + *length));
    if (output != Output::Samples && output != Output::Mp3Frames)
        return std::nullopt;
    return Voice{payload.mid(4, *length), payload.mid(4 + *length + 1), output};
}

// Needs at least the four rate bytes and an even number of bytes after them, since each UTF-16
// unit is two bytes.
std::optional<Range> ParseRange(const QByteArray &payload) {
    const auto rate = NumberAt(payload, 0);
    if (!rate || (payload.size() - 4) % 2 != 0)
        return std::nullopt;
    return Range{int(qint32(*rate)),
                 QString(reinterpret_cast<const QChar *>(payload.constData() + 4),
                         (payload.size() - 4) / 2)};
}

// Only an exact four-byte payload counts, so trailing bytes make the message invalid rather than
// being ignored.
std::optional<qsizetype> ParseProgress(const QByteArray &payload) {
    if (payload.size() != 4)
        return std::nullopt;
    return NumberAt(payload, 0);
}

// The length sits one byte past the tag. Until the whole header and payload have arrived, this
// returns false and leaves everything in place for the next Append. Once an announced length
// exceeds MaxPayload, broken_ stays set and every later call returns false.
bool Reader::Next(Tag &tag, QByteArray &payload) {
    const auto length = NumberAt(buffer_, consumed_ + 1);
    if (length && *length > MaxPayload)
        broken_ = true;
    if (broken_ || !length || consumed_ + HeaderSize + qsizetype(*length) > buffer_.size())
        return false;
    tag = Tag(buffer_[consumed_]);
    // Into the payload's own memory when it has room, so that a reader handed the same buffers
    // again and again takes no fresh memory (and its first touches) for every message.
    if (payload.capacity() < qsizetype(*length))
        payload = QByteArray(qsizetype(*length), Qt::Uninitialized);
    else
        payload.resize(qsizetype(*length));
    std::memcpy(payload.data(), buffer_.constData() + consumed_ + HeaderSize, *length);
    // Advances past exactly one message, so a buffer that holds several yields them on successive
    // calls.
    consumed_ += HeaderSize + *length;
    // Drop what was read once it outweighs what is left, so the buffer never keeps growing.
    if (consumed_ > buffer_.size() / 2) {
        buffer_.remove(0, consumed_);
        consumed_ = 0;
    }
    return true;
}

} // namespace RenderProtocol
