// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the program and a render helper (tovik-render) say to each other over the helper's
// standard input and output. Every message is a tag byte, a 32-bit payload length in the
// machine's byte order (both ends run on the same machine) and the payload.
//
// Program to helper: one Voice, then Range after Range; the end of its input ends the helper.
// Helper to program, for each range: Samples as they are made, Progress after each sentence,
// then RangeDone. For an MP3 file the helper encodes each range itself and sends its frames
// (Frames, at the end of the range) in place of Samples, since encoding takes three times as
// long as speaking. A helper that cannot speak at all says Unusable and ends.
namespace RenderProtocol {

enum class Tag : char {
    Voice = 'V',     // eSpeak voice, then the user's readings as text
    Range = 'R',     // rate on the program's scale, then the text in UTF-16
    Samples = 'A',   // 16-bit mono samples
    Frames = 'F',    // MP3 frames, joinable (Mp3Frames)
    Progress = 'P',  // UTF-16 units of the range done so far
    RangeDone = 'D', // the range is complete
    Unusable = 'U',  // no voice data: nothing can be rendered
};

constexpr qsizetype HeaderSize = 5;

// The helper's command-line argument: this, then MandarinData::TableSeal.
inline const QByteArray TableArgument = QByteArrayLiteral("--reading-table=");

QByteArray Message(Tag tag, const QByteArray &payload = {});

// What a helper sends of its ranges.
enum class Output : char { Samples = 'S', Mp3Frames = 'M' };

QByteArray VoiceMessage(const QByteArray &engineVoice, const QByteArray &userReadings,
                        Output output = Output::Samples);
QByteArray RangeMessage(int rate, QStringView text);
QByteArray ProgressMessage(qsizetype done);

struct Voice {
    QByteArray engineVoice;
    QByteArray userReadings;
    Output output = Output::Samples;
};
std::optional<Voice> ParseVoice(const QByteArray &payload);
struct Range {
    int rate = 0;
    QString text;
};
std::optional<Range> ParseRange(const QByteArray &payload);
std::optional<qsizetype> ParseProgress(const QByteArray &payload);

// Collects messages from a stream read in arbitrary pieces.
class Reader {
public:
    void Append(const char *bytes, qsizetype count) { buffer_.append(bytes, count); }
    // The next complete message, if one has arrived. `payload` keeps its memory when it has
    // room for the message.
    bool Next(Tag &tag, QByteArray &payload);
    // True once a message announced more than any message holds: the stream makes no sense.
    bool Broken() const { return broken_; }

    // Far more than the largest message either end sends.
    static constexpr quint32 MaxPayload = 16 << 20;

private:
    bool broken_ = false;
    QByteArray buffer_;
    qsizetype consumed_ = 0;
};

} // namespace RenderProtocol
