// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering to a sound file: long texts are shared out among helper processes, short ones (and
// any when no helper can start) are rendered on the engine's worker.
#include "engine/EspeakSynth.h"

#include "engine/EspeakLibrary.h"
#include "engine/FileRenderJob.h"
#include "pinyin/MandarinData.h"
#include "sentences/SentenceSplitter.h"

#include <optional>

namespace {

using EspeakLibrary::SampleOutput;
using EspeakLibrary::Synthesise;

template <typename CancelledFn> class FileOutput final : public SampleOutput {
public:
    FileOutput(SoundFileSink &file, CancelledFn cancelled) : file_(file), cancelled_(cancelled) {}
    bool Cancelled() const override { return cancelled_(); }
    bool Take(const short *samples, int count) override { return file_.Write(samples, count); }

private:
    SoundFileSink &file_;
    CancelledFn cancelled_;
};

} // namespace

void EspeakSynth::Render(const QString &text, const SoundFileRequest &request, FileRenderJob &job,
                         quint64 generation) {
    const std::function<bool()> cancelled = [this, &job, generation] {
        return job.CancelRequested() || LatestReading() != generation;
    };
    // A long text is shared out among helper processes; a short one is done before they
    // would have started.
    std::optional<ParallelRender> helpers;
    // The table is checked here once; the helpers take this process's word for it.
    const QByteArray tableSeal =
        mandarinVoice_ ? MandarinData::TableSeal(readingTablePath_) : QByteArray();
    {
        std::lock_guard lock(userReadingsMutex_);
        helpers.emplace(renderHelpers_,
                        ParallelRender::Voice{engineVoice_, userReadings_->ToText(), tableSeal});
    }
    if (!helpers->WorthIt(text))
        helpers.reset();
    // A plain WAV first; only a text that outgrows it is rendered again as RF64, which costs a
    // few minutes once in a day-long recording and keeps every other file a plain WAV.
    using Outcome = FileRenderJob::Outcome;
    for (const auto container : {SoundFileSink::Container::Wav, SoundFileSink::Container::Rf64}) {
        if (cancelled()) {
            job.Finish(Outcome::Cancelled);
            return;
        }
        SoundFileSink file(request.path, request.format, request.tags, wavDataLimit_);
        if (!file.Open(sampleRate_, container)) {
            job.Finish(Outcome::WriteFailed);
            return;
        }
        job.SetProgress(0.0);
        ParallelRender::Result shared = ParallelRender::Result::NoHelper;
        if (helpers) {
            shared = helpers->Run(
                text, file, [this] { return rate_.load(); },
                [&job](double share) { job.SetProgress(share); }, cancelled);
            // Without a helper to start (a program folder copied without it), this process
            // does the work as it always could.
            if (shared == ParallelRender::Result::NoHelper)
                helpers.reset();
        }
        if (shared == ParallelRender::Result::NoHelper)
            RenderHere(text, file, job, cancelled);
        if (file.Outgrown() && !cancelled())
            continue;
        if (cancelled()) {
            file.Discard();
            job.Finish(Outcome::Cancelled);
            return;
        }
        if (shared == ParallelRender::Result::NoVoiceData) {
            file.Discard();
            job.Finish(Outcome::NoVoiceData);
            return;
        }
        if (shared == ParallelRender::Result::HelperEnded) {
            file.Discard();
            job.Finish(Outcome::HelperEnded);
            return;
        }
        const bool written =
            shared != ParallelRender::Result::WriteFailed && !file.Failed() && file.Commit();
        if (!written)
            file.Discard();
        job.Finish(written ? Outcome::Written : Outcome::WriteFailed);
        return;
    }
    // Outgrew even RF64.
    job.Finish(Outcome::WriteFailed);
}

void EspeakSynth::RenderHere(const QString &text, SoundFileSink &file, FileRenderJob &job,
                             const std::function<bool()> &cancelled) {
    const double total = double(std::max<qsizetype>(text.size(), 1));
    FileOutput output(file, cancelled);
    SentenceSplitter pieces(text);
    qsizetype start = 0;
    qsizetype end = 0;
    while (!cancelled() && !file.Failed() && !file.Outgrown() && pieces.Next(start, end)) {
        const QStringView piece = QStringView(text).sliced(start, end - start);
        if (!SentenceSplitter::IsBlank(piece)) {
            ApplyRate();
            const ::EngineText given = TextForEngine(piece);
            Synthesise(given.text, output, true, given.markup);
        }
        job.SetProgress(double(end) / total);
    }
}
