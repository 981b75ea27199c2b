// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles/ParallelRender.h"

#include "sentences/SentenceSplitter.h"
#include "soundfiles/RenderHelperProcess.h"
#include "soundfiles/RenderProtocol.h"
#include "soundfiles/SoundFileSink.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <poll.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait for the helpers looks at `cancelled`: a cancel takes effect within this.
constexpr int PollMilliseconds = 20;
// Ranges under way or waiting to be written, per helper: enough that no helper waits for
// another's range to be written, few enough that memory stays small.
constexpr int RangesPerHelper = 2;

// Cuts the text into ranges of whole sentences, one at a time as they are handed out.
class RangeCutter {
public:
    RangeCutter(const QString &text, qsizetype length) : splitter_(text), length_(length) {}

    std::optional<std::pair<qsizetype, qsizetype>> Next() {
        qsizetype start = 0;
        qsizetype end = 0;
        if (!splitter_.Next(start, end))
            return std::nullopt;
        const qsizetype rangeStart = start;
        while (end - rangeStart < length_ && splitter_.Next(start, end)) {
        }
        return std::make_pair(rangeStart, end);
    }

private:
    SentenceSplitter splitter_;
    qsizetype length_;
};

struct Range {
    qsizetype start = 0;
    qsizetype end = 0;
    // Arrived, not yet written, in the pieces the helper sent: gathered into one block, every
    // range's samples would be copied over and over as the block grew, into fresh memory.
    std::deque<QByteArray> samples;
    QByteArray frames;  // the same, encoded by the helper for an MP3 file
    qsizetype done = 0; // UTF-16 units of the range rendered
    bool complete = false;
};

struct Helper {
    RenderHelperProcess process;
    RenderProtocol::Reader reader;
    Range *range = nullptr;
    Clock::time_point lastHeard;
};

} // namespace

RenderHelpers RenderHelpers::BesideProgram(const QString &programFolder) {
    RenderHelpers helpers;
    helpers.path = programFolder + QStringLiteral("/tovik-render");
    helpers.count = int(std::thread::hardware_concurrency());
    return helpers;
}

ParallelRender::ParallelRender(const RenderHelpers &helpers, Voice voice, qsizetype rangeLength)
    : helpers_(helpers), voice_(std::move(voice)), rangeLength_(rangeLength) {}

bool ParallelRender::WorthIt(const QString &text) const {
    RangeCutter ranges(text, rangeLength_);
    return helpers_.count > 1 && ranges.Next() && ranges.Next();
}

ParallelRender::Result ParallelRender::Run(const QString &text, SoundFileSink &sink,
                                           const std::function<int()> &rate,
                                           const std::function<void(double)> &progress,
                                           const std::function<bool()> &cancelled) {
    std::vector<std::unique_ptr<Helper>> helpers;
    // Encoding MP3 costs three times what speaking does: the helpers do it too.
    const bool frames = sink.Format() == SoundFormat::Mp3;
    const QByteArray voiceMessage = RenderProtocol::VoiceMessage(
        voice_.engineVoice, voice_.userReadings,
        frames ? RenderProtocol::Output::Mp3Frames : RenderProtocol::Output::Samples);
    for (int index = 0; index < std::max(helpers_.count, 1); ++index) {
        auto helper = std::make_unique<Helper>();
        const QByteArray argument = voice_.readingTable.isEmpty()
                                        ? QByteArray()
                                        : RenderProtocol::TableArgument + voice_.readingTable;
        if (!helper->process.Start(helpers_.path, argument) ||
            !helper->process.Send(voiceMessage)) {
            if (index == 0)
                return Result::NoHelper;
            break; // fewer helpers than cores still do the work
        }
        helpers.push_back(std::move(helper));
    }

    RangeCutter cutter(text, rangeLength_);
    bool cutterEmpty = false;
    std::deque<Range> window; // from the next range to write on
    // Pieces of samples written, whose memory takes the next ones to arrive.
    std::vector<QByteArray> spare;
    QByteArray payload;
    QByteArray received(1 << 18, Qt::Uninitialized);
    qsizetype writtenUnits = 0;
    const double total = double(std::max<qsizetype>(text.size(), 1));
    const size_t windowLimit = helpers.size() * RangesPerHelper;

    auto failWith = [&](Result result) {
        for (auto &helper : helpers)
            helper->process.Kill();
        return result;
    };

    for (;;) {
        if (cancelled())
            return failWith(Result::Cancelled);

        // Hand out work to idle helpers.
        for (auto &helper : helpers) {
            if (helper->range || cutterEmpty || window.size() >= windowLimit)
                continue;
            const auto next = cutter.Next();
            if (!next) {
                cutterEmpty = true;
                break;
            }
            window.push_back(Range{next->first, next->second, {}, {}, 0, false});
            helper->range = &window.back();
            helper->lastHeard = Clock::now();
            const QStringView part =
                QStringView(text).sliced(next->first, next->second - next->first);
            if (!helper->process.Send(RenderProtocol::RangeMessage(rate(), part)))
                return failWith(Result::HelperEnded);
        }

        // Write what is in order.
        while (!window.empty()) {
            Range &front = window.front();
            // A second of sound at a time: encoding a whole range of Ogg Vorbis or FLAC takes
            // long enough to hold up a cancel.
            const qsizetype samplesPerWrite = std::max(sink.SampleRate(), 1);
            for (; !front.samples.empty(); front.samples.pop_front()) {
                QByteArray &piece = front.samples.front();
                const auto *samples = reinterpret_cast<const qint16 *>(piece.constData());
                const qsizetype count = piece.size() / 2;
                for (qsizetype at = 0; at < count; at += samplesPerWrite) {
                    if (cancelled())
                        return failWith(Result::Cancelled);
                    sink.Write(samples + at, std::min(samplesPerWrite, count - at));
                    if (sink.Outgrown())
                        return failWith(Result::Outgrown);
                    if (sink.Failed())
                        return failWith(Result::WriteFailed);
                }
                spare.push_back(std::move(piece));
            }
            if (!front.frames.isEmpty()) {
                if (!sink.WriteFrames(front.frames))
                    return failWith(Result::WriteFailed);
                front.frames.clear();
            }
            if (!front.complete)
                break;
            writtenUnits = front.end;
            window.pop_front();
        }
        if (cutterEmpty && window.empty())
            break;

        // Wait for the helpers that have work.
        std::vector<pollfd> watched;
        std::vector<Helper *> owners;
        for (auto &helper : helpers) {
            if (helper->range) {
                watched.push_back({helper->process.Descriptor(), POLLIN, 0});
                owners.push_back(helper.get());
            }
        }
        if (watched.empty())
            continue;
        if (::poll(watched.data(), watched.size(), PollMilliseconds) < 0 && errno != EINTR)
            return failWith(Result::WriteFailed);

        const auto now = Clock::now();
        for (size_t index = 0; index < watched.size(); ++index) {
            Helper &helper = *owners[index];
            if (watched[index].revents == 0) {
                if (now - helper.lastHeard > helpers_.hangTimeout)
                    return failWith(Result::HelperEnded);
                continue;
            }
            // All that has arrived, not one buffer's worth: every pass round the loop costs a
            // wake-up and a poll, and the helpers want the cores.
            qsizetype count = 0;
            for (;;) {
                const qsizetype got = helper.process.Receive(received.data(), received.size());
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                    return failWith(Result::HelperEnded); // it ended with work in hand
                if (got < 0)
                    break;
                helper.reader.Append(received.data(), got);
                count += got;
                if (got < received.size())
                    break;
            }
            if (count == 0)
                continue;
            helper.lastHeard = now;
            RenderProtocol::Tag tag;
            for (;;) {
                if (payload.isNull() && !spare.empty()) {
                    payload = std::move(spare.back());
                    spare.pop_back();
                }
                if (!helper.range || !helper.reader.Next(tag, payload))
                    break;
                switch (tag) {
                case RenderProtocol::Tag::Samples:
                    if (frames || payload.size() % 2 != 0)
                        return failWith(Result::HelperEnded);
                    helper.range->samples.push_back(std::move(payload));
                    break;
                case RenderProtocol::Tag::Frames:
                    if (!frames)
                        return failWith(Result::HelperEnded);
                    helper.range->frames.append(payload);
                    break;
                case RenderProtocol::Tag::Progress: {
                    const auto done = RenderProtocol::ParseProgress(payload);
                    if (!done)
                        return failWith(Result::HelperEnded);
                    helper.range->done = *done;
                    break;
                }
                case RenderProtocol::Tag::RangeDone:
                    helper.range->done = helper.range->end - helper.range->start;
                    helper.range->complete = true;
                    helper.range = nullptr;
                    break;
                case RenderProtocol::Tag::Unusable:
                    return failWith(Result::NoVoiceData);
                default:
                    return failWith(Result::HelperEnded);
                }
            }
            if (helper.reader.Broken())
                return failWith(Result::HelperEnded);
        }

        qsizetype doneUnits = writtenUnits;
        for (const Range &range : window)
            doneUnits += range.done;
        progress(double(doneUnits) / total);
    }

    // Every range is written, whole: the helpers end with their input (how they exit no
    // longer matters to the file), all of them at once rather than one after the other.
    for (auto &helper : helpers)
        helper->process.EndInput();
    for (auto &helper : helpers)
        helper->process.Finish(1000);
    return Result::Written;
}
