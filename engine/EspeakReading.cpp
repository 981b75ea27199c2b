// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud: the engine's worker speaks a text sentence by sentence to a sound output and
// announces each sentence when its first frame is heard.
#include "engine/EspeakSynth.h"

#include "engine/EspeakLibrary.h"
#include "sentences/SentenceSplitter.h"

#include <deque>

namespace {

using EspeakLibrary::SampleOutput;
using EspeakLibrary::Synthesise;

template <typename CancelledFn> class PlaybackOutput final : public SampleOutput {
public:
    PlaybackOutput(SoundOutput &sink, CancelledFn cancelled) : sink_(sink), cancelled_(cancelled) {}
    bool Cancelled() const override { return cancelled_(); }
    bool Take(const short *samples, int count) override {
        if (!sink_.Write(samples, count, cancelled_))
            failed = !cancelled_();
        return !failed && !cancelled_();
    }
    bool failed = false;

private:
    SoundOutput &sink_;
    CancelledFn cancelled_;
};

} // namespace

void EspeakSynth::Read(const QString &text, quint64 generation) {
    auto cancelled = [this, generation] { return LatestReading() != generation; };
    const std::unique_ptr<SoundOutput> device = outputs_->Create();
    SoundOutput &sink = *device;
    sink.paused = [this] { return paused_.load(); };
    // Each sentence is announced when its first frame is heard, not when it is made.
    struct SentenceStart {
        qint64 frame;
        qsizetype start;
        qsizetype end;
    };
    std::deque<SentenceStart> unheard;
    sink.onProgress = [&] {
        const qint64 played = sink.PlayedFrames();
        const auto now = std::chrono::steady_clock::now();
        while (!unheard.empty() && unheard.front().frame <= played) {
            const SentenceStart &sentence = unheard.front();
            const auto since = std::chrono::microseconds((played - sentence.frame) * 1'000'000 /
                                                         std::max(sampleRate_, 1));
            PostReadingEvent(generation, {ReadingEvent::Kind::Sentence, sentence.start,
                                          sentence.end, now - since});
            unheard.pop_front();
        }
    };
    PlaybackOutput output(sink, cancelled);
    SentenceSplitter pieces(text);
    // One sentence ahead, so that the last one is known: the pause after it would only
    // hold back the end of the reading.
    auto nextSpoken = [&](qsizetype &start, qsizetype &end) {
        while (pieces.Next(start, end)) {
            if (!SentenceSplitter::IsBlank(QStringView(text).sliced(start, end - start)))
                return true;
        }
        return false;
    };
    qsizetype nextStart = 0;
    qsizetype nextEnd = 0;
    bool more = nextSpoken(nextStart, nextEnd);
    while (!cancelled() && !output.failed && more) {
        const qsizetype start = nextStart;
        const qsizetype end = nextEnd;
        more = nextSpoken(nextStart, nextEnd);
        const QStringView piece = QStringView(text).sliced(start, end - start);
        // Opened only once there is something to say, and so never for a blank text.
        if (!sink.IsOpen() && !sink.Open(unsigned(sampleRate_))) {
            ReportOutputFailure();
            return;
        }
        ApplyRate();
        unheard.push_back({sink.WrittenFrames(), start, end});
        const ::EngineText given = TextForEngine(piece);
        Synthesise(given.text, output, more, given.markup);
    }
    // A device that fails on its own is gone (a sound server that quit); one that fails
    // because of a stop request is not.
    if (output.failed && !cancelled())
        ReportOutputFailure();
    if (!cancelled() && !output.failed) {
        sink.PlayOut(cancelled);
        if (!cancelled())
            PostReadingEvent(generation, {ReadingEvent::Kind::Ended});
    }
    sink.Close();
}
