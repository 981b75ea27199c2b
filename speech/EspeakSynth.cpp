/*
 * Drives eSpeak from a single worker thread: public calls post Commands to a queue that Run takes
 * one at a time, and the eSpeak calls in this file all run on that thread. Speak, StartSpeakToFile
 * and Stop each take a new reading number through EndWhatIsGoingOn, and running work compares its
 * own number with LatestReading to notice that it has been superseded. Reading splits the text
 * into sentences, feeds the samples to a SoundOutput and posts an event as each sentence is heard.
 * Rendering writes a SoundFileSink either through helper processes or here, starting over as RF64
 * when a plain WAV outgrows its limit. Ask-style calls block on a promise that the worker fulfils.
 */
#include "speech/EspeakSynth.h"

#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"
#include "speech/AlsaSink.h"
#include "speech/EspeakLibrary.h"
#include "speech/RateScale.h"
#include "speech/SentenceSplitter.h"
#include "speech/SoundFileSink.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>

std::unique_ptr<SpeechSynth> SpeechSynth::Create() {
    return std::make_unique<EspeakSynth>();
}

namespace {

using EspeakLibrary::SampleOutput;
using EspeakLibrary::Synthesise;

// Steady-clock time in nanoseconds, kept in an atomic where 0 means no audio yet; FirstAudioTime
// converts it back.
qint64 SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Take returns false to stop synthesis. A write failure only counts as failed when no cancellation
// is pending, so a stop request is not mistaken for a lost device.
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

// Take passes on the sink's result, so a failed write or an outgrown WAV stops synthesis of the
// current piece.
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

// Shared between the caller and the worker: progress, outcome and finished are atomics that can be
// polled without locking, while the mutex and condition variable only serve WaitFinished.
class RenderJob final : public FileRenderJob {
public:
    double Progress() const override { return progress_.load(); }
    bool IsFinished() const override { return finished_.load(); }
    Outcome Result() const override { return outcome_.load(); }
    void Cancel() override { cancelRequested_ = true; }
    void WaitFinished() override {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return finished_.load(); });
    }

    bool CancelRequested() const { return cancelRequested_.load(); }
    void SetProgress(double progress) { progress_ = progress; }
    // The outcome is stored before finished_, so a caller that sees IsFinished also reads the
    // final outcome. Setting finished_ under the mutex keeps a waiter from missing the notify
    // between its check and its sleep.
    void Finish(Outcome outcome) {
        outcome_ = outcome;
        if (outcome == Outcome::Written)
            progress_ = 1.0;
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        changed_.notify_all();
    }

private:
    std::atomic<double> progress_{0.0};
    std::atomic<bool> finished_{false};
    std::atomic<Outcome> outcome_{Outcome::Pending};
    std::atomic<bool> cancelRequested_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
};

// Which fields matter depends on kind: argument for SelectVoice, text and generation for Speak,
// text, file, job and generation for Render, text and reply for Phonemes, reply for CurrentVoice.
struct EspeakSynth::Command {
    enum Kind { SelectVoice, Speak, Render, Phonemes, CurrentVoice };
    Kind kind = Speak;
    quint64 generation = 0;
    QString text;
    QString argument;
    SoundFileRequest file;
    std::shared_ptr<RenderJob> job;
    std::shared_ptr<std::promise<QString>> reply;
};

EspeakSynth::EspeakSynth(RenderHelpers helpers, qint64 wavDataLimit,
                         std::unique_ptr<SoundOutputSource> outputs)
    : renderHelpers_(std::move(helpers)), wavDataLimit_(wavDataLimit),
      outputs_(outputs ? std::move(outputs) : AlsaSink::Source()) {
    // Started here, not in the initialiser list, so that it finds every member constructed.
    // eSpeak loads its data on the worker meanwhile, which keeps the program's start quick.
    worker_ = std::thread([this] { Run(); });
}

EspeakSynth::~EspeakSynth() {
    Destroy();
}

// After quit_, a command is no longer queued but finished as abandoned right here, so a job or a
// blocked Ask still gets an answer. quit_ is checked under the same mutex that Run reads it under.
void EspeakSynth::Post(Command command) {
    {
        std::lock_guard lock(mutex_);
        if (!quit_) {
            queue_.push_back(std::move(command));
            wake_.notify_one();
            return;
        }
    }
    FinishAbandoned(command);
}

// Returns once Initialise has set ready_, whether or not eSpeak turned out usable.
void EspeakSynth::WaitReady() const {
    std::unique_lock lock(readyMutex_);
    readyChanged_.wait(lock, [this] { return ready_; });
}

bool EspeakSynth::Prepare() {
    WaitReady();
    return usable_;
}

QStringList EspeakSynth::ListVoices() {
    QStringList names;
    for (const VoiceChoice &voice : VoiceChoices())
        names.append(voice.name);
    return names;
}

QList<VoiceChoice> EspeakSynth::VoiceChoices() {
    WaitReady();
    return voices_;
}

void EspeakSynth::SelectVoice(const QString &name) {
    Command command;
    command.kind = Command::SelectVoice;
    command.argument = name;
    Post(std::move(command));
}

// The first argument is unused. Clearing firstAudioNs_ makes FirstAudioTime report only this
// reading's audio, and lastSpeak_ keeps IsSpeaking true until the worker sets speakDone_ to a
// number at least as recent.
void EspeakSynth::Speak(int, const QString &text) {
    const quint64 generation = EndWhatIsGoingOn();
    firstAudioNs_ = 0;
    lastSpeak_ = generation;
    Command command;
    command.kind = Command::Speak;
    command.generation = generation;
    command.text = text;
    Post(std::move(command));
}

std::shared_ptr<FileRenderJob> EspeakSynth::StartSpeakToFile(int, const QString &text,
                                                             const SoundFileRequest &file) {
    auto job = std::make_shared<RenderJob>();
    Command command;
    command.kind = Command::Render;
    // The render takes a reading number too, so a later Speak or Stop cancels it through the
    // render's cancelled check.
    command.generation = EndWhatIsGoingOn();
    command.text = text;
    command.file = file;
    command.job = job;
    Post(std::move(command));
    return job;
}

void EspeakSynth::Stop() {
    EndWhatIsGoingOn();
}

quint64 EspeakSynth::EndWhatIsGoingOn() {
    const quint64 generation = BeginNewReading();
    // After the new number, so that a paused reading ends rather than plays on a moment.
    paused_ = false;
    return generation;
}

void EspeakSynth::Pause() {
    paused_ = true;
}

void EspeakSynth::Resume() {
    paused_ = false;
}

// A null list is replaced by an empty one, so EngineText and Render can use userReadings_ without
// checking it.
void EspeakSynth::SetUserReadings(std::shared_ptr<const UserReadings> list) {
    std::lock_guard lock(userReadingsMutex_);
    userReadings_ = list ? std::move(list) : std::make_shared<UserReadings>();
}

// Only stored here; the worker picks it up in ApplyRate before the next sentence.
void EspeakSynth::SetRate(int rate) {
    rate_ = std::clamp(rate, RateScale::Slowest, RateScale::Fastest);
}

// Runs only once. EndWhatIsGoingOn comes first so that a running reading or render sees itself
// cancelled and returns, letting the worker reach the quit check; the join then waits for Run to
// finish.
void EspeakSynth::Destroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    EndWhatIsGoingOn();
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

// Blocks the caller until the worker answers. An abandoned command answers with an empty string,
// so get() returns even after quit or when eSpeak is unusable.
QString EspeakSynth::Ask(int kind, const QString &text) {
    auto reply = std::make_shared<std::promise<QString>>();
    auto answer = reply->get_future();
    Command command;
    command.kind = Command::Kind(kind);
    command.text = text;
    command.reply = reply;
    Post(std::move(command));
    return answer.get();
}

QString EspeakSynth::PhonemesOf(const QString &text) {
    return Ask(Command::Phonemes, text);
}

QString EspeakSynth::CurrentEngineVoice() {
    return Ask(Command::CurrentVoice, {});
}

// True from Speak until the worker has finished or skipped the most recent Speak command.
bool EspeakSynth::IsSpeaking() const {
    return lastSpeak_.load() != speakDone_.load();
}

std::optional<std::chrono::steady_clock::time_point> EspeakSynth::FirstAudioTime() const {
    const qint64 ns = firstAudioNs_.load();
    if (ns == 0)
        return std::nullopt;
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::nanoseconds(ns)));
}

// ---- worker ----

void EspeakSynth::Run() {
    Initialise();
    for (;;) {
        Command command;
        {
            std::unique_lock lock(mutex_);
            // quit_ wins over a non-empty queue, so once Destroy sets it, the commands still
            // waiting are abandoned below rather than executed.
            wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
            if (quit_)
                break;
            command = std::move(queue_.front());
            queue_.pop_front();
        }
        Execute(command);
    }
    std::deque<Command> left;
    {
        std::lock_guard lock(mutex_);
        left.swap(queue_);
    }
    for (Command &command : left)
        FinishAbandoned(command);
    // Released only when usable, because Initialise has already released an unusable library.
    if (usable_)
        EspeakLibrary::Release();
}

void EspeakSynth::Initialise() {
    // A rate of 0 or less means eSpeak could not be loaded; usable_ then stays false and every
    // command is abandoned.
    sampleRate_ = EspeakLibrary::Acquire();
    if (sampleRate_ > 0) {
        voices_ = BuildVoiceCatalogue(EspeakLibrary::ListEngineVoices(), MbrolaVoiceInstalled);
        const QByteArray warmed = EspeakLibrary::TakeWarmedVoice();
        // Usable needs at least one voice, with the first one either already warmed or accepted by
        // espeak_SetVoiceByName; otherwise the voice list is emptied.
        usable_ = !voices_.isEmpty() &&
                  (warmed == voices_.first().engineVoice ||
                   espeak_SetVoiceByName(voices_.first().engineVoice.constData()) == EE_OK);
        if (usable_) {
            engineVoice_ = voices_.first().engineVoice;
            mandarinVoice_ = EspeakLibrary::IsMandarin(engineVoice_);
        }
        if (usable_) {
            ApplyRate();
        } else {
            voices_.clear();
            EspeakLibrary::Release();
        }
    }
    {
        std::lock_guard lock(readyMutex_);
        ready_ = true;
    }
    readyChanged_.notify_all();
    // After the voices are out: the window waits for the voice list, not for the table. It is
    // open before the first command is taken.
    if (usable_)
        readingTable_ = MandarinData::OpenTable();
}

void EspeakSynth::Execute(Command &command) {
    if (!usable_) {
        FinishAbandoned(command);
        return;
    }
    switch (command.kind) {
    case Command::SelectVoice:
        UseVoice(command.argument);
        break;
    case Command::Speak:
        // A Speak overtaken by a newer reading is skipped, but its number is still marked done.
        if (command.generation == LatestReading())
            Read(command.text, command.generation);
        speakDone_ = command.generation;
        break;
    case Command::Render:
        Render(command.text, command.file, *command.job, command.generation);
        break;
    case Command::Phonemes: {
        const QByteArray utf8 = command.text.toUtf8();
        const void *position = utf8.constData();
        QStringList clauses;
        // eSpeak hands out one clause per call and clears the pointer at the end of the text.
        for (qsizetype guard = 0; position && guard <= utf8.size(); ++guard) {
            if (const char *phonemes = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, 0))
                clauses.append(QString::fromUtf8(phonemes).trimmed());
        }
        command.reply->set_value(clauses.join(u' '));
        break;
    }
    case Command::CurrentVoice: {
        const espeak_VOICE *voice = espeak_GetCurrentVoice();
        command.reply->set_value(voice && voice->identifier ? QString::fromUtf8(voice->identifier)
                                                            : QString());
        break;
    }
    }
}

// Gives every waiter its ending: a job finishes as NoVoiceData, an Ask gets an empty string, and a
// Speak counts as done so that IsSpeaking can turn false.
void EspeakSynth::FinishAbandoned(Command &command) {
    if (command.job)
        command.job->Finish(FileRenderJob::Outcome::NoVoiceData);
    if (command.reply)
        command.reply->set_value(QString());
    if (command.kind == Command::Speak)
        speakDone_ = command.generation;
}

// An unknown name leaves the current voice unchanged.
void EspeakSynth::UseVoice(const QString &name) {
    for (const VoiceChoice &voice : std::as_const(voices_)) {
        if (voice.name == name) {
            espeak_SetVoiceByName(voice.engineVoice.constData());
            engineVoice_ = voice.engineVoice;
            mandarinVoice_ = EspeakLibrary::IsMandarin(voice.engineVoice);
            // A voice brings its own speed along; the program's rate holds whatever the voice.
            rateApplied_ = false;
            return;
        }
    }
}

// Calls eSpeak only when the rate has changed or a new voice has reset it. With rate_ unchanged
// and rateApplied_ true, nothing happens.
void EspeakSynth::ApplyRate() {
    const int rate = rate_.load();
    if (rateApplied_ && rate == appliedRate_)
        return;
    espeak_SetParameter(espeakRATE, RateScale::WordsPerMinute(rate), 0);
    appliedRate_ = rate;
    rateApplied_ = true;
}

// Non-Mandarin text passes through unchanged. For Mandarin, the readings pointer is copied under
// the lock so that a concurrent SetUserReadings cannot swap it while the front end uses it.
QString EspeakSynth::EngineText(QStringView piece) {
    if (!mandarinVoice_)
        return piece.toString();
    std::shared_ptr<const UserReadings> user;
    {
        std::lock_guard lock(userReadingsMutex_);
        user = userReadings_;
    }
    return MandarinFrontEnd(readingTable_, std::move(user)).ForEngine(piece).text;
}

void EspeakSynth::Read(const QString &text, quint64 generation) {
    // A reading is cancelled as soon as any newer reading number exists.
    auto cancelled = [this, generation] { return LatestReading() != generation; };
    const std::unique_ptr<SoundOutput> device = outputs_->Create();
    SoundOutput &sink = *device;
    sink.onFirstWrite = [this, generation] {
        if (LatestReading() == generation)
            firstAudioNs_ = SteadyNanoseconds();
    };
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
        // Announces every sentence whose first frame has now been played, stamped with the time it
        // started. For example, at 22050 Hz with 11025 frames played past its start, `since` is
        // 500000 microseconds, so the event is stamped half a second ago. The max with 1 keeps a
        // zero rate from dividing by zero.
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
    // Looking one sentence ahead lets `more` be false for the last piece handed to Synthesise.
    bool more = nextSpoken(nextStart, nextEnd);
    while (!cancelled() && !output.failed && more) {
        const qsizetype start = nextStart;
        const qsizetype end = nextEnd;
        more = nextSpoken(nextStart, nextEnd);
        const QStringView piece = QStringView(text).sliced(start, end - start);
        // Opened only once there is something to say, and so never for a blank text.
        if (!sink.IsOpen() && !sink.Open(unsigned(sampleRate_))) {
            // Returns before any event is posted, so a reading whose device cannot open never
            // reports Ended.
            ReportOutputFailure();
            return;
        }
        ApplyRate();
        // Records the frame count before synthesis, which is where this sentence's first frame
        // will land.
        unheard.push_back({sink.WrittenFrames(), start, end});
        Synthesise(EngineText(piece), output, more);
    }
    // A device that fails on its own is gone (a sound server that quit); one that fails
    // because of a stop request is not.
    if (output.failed && !cancelled())
        ReportOutputFailure();
    // Ended is posted only after PlayOut, and only if nothing cancelled the reading meanwhile.
    if (!cancelled() && !output.failed) {
        sink.PlayOut(cancelled);
        if (!cancelled())
            PostReadingEvent(generation, {ReadingEvent::Kind::Ended});
    }
    // Covers the cancelled and failed paths, on which PlayOut is not reached.
    sink.Close();
}

void EspeakSynth::Render(const QString &text, const SoundFileRequest &request, RenderJob &job,
                         quint64 generation) {
    // Cancelled either by the job itself or by any newer reading, speech or stop.
    const std::function<bool()> cancelled = [this, &job, generation] {
        return job.CancelRequested() || LatestReading() != generation;
    };
    // A long text is shared out among helper processes; a short one is done before they
    // would have started.
    std::optional<ParallelRender> helpers;
    {
        std::lock_guard lock(userReadingsMutex_);
        // Copies the voice and the readings under the lock, so the helpers see one consistent pair
        // even if the readings change during the render.
        helpers.emplace(renderHelpers_,
                        ParallelRender::Voice{engineVoice_, userReadings_->ToText()});
    }
    if (!helpers->WorthIt(text))
        helpers.reset();
    // A plain WAV first; only a text that outgrows it is rendered again as RF64, which costs a
    // few minutes once in a day-long recording and keeps every other file a plain WAV.
    using Outcome = FileRenderJob::Outcome;
    // At most two passes: the second, as RF64, only runs when the plain WAV outgrew its limit and
    // nothing was cancelled.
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
        // Progress starts over for each pass, since the RF64 pass renders the whole text again.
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
        // Written only when the helpers reported no write failure, the sink saw none and Commit
        // moved the file into place; otherwise Discard removes the temporary file.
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

void EspeakSynth::RenderHere(const QString &text, SoundFileSink &file, RenderJob &job,
                             const std::function<bool()> &cancelled) {
    // Progress is the share of UTF-16 units done. For example, with a 200-unit text, a sentence
    // ending at 50 gives 0.25. The max with 1 keeps an empty text from dividing by zero.
    const double total = double(std::max<qsizetype>(text.size(), 1));
    FileOutput output(file, cancelled);
    SentenceSplitter pieces(text);
    qsizetype start = 0;
    qsizetype end = 0;
    // The loop stops at a failed or outgrown file without finishing the job, leaving Render to
    // decide between retrying and reporting.
    while (!cancelled() && !file.Failed() && !file.Outgrown() && pieces.Next(start, end)) {
        const QStringView piece = QStringView(text).sliced(start, end - start);
        if (!SentenceSplitter::IsBlank(piece)) {
            ApplyRate();
            Synthesise(EngineText(piece), output);
        }
        job.SetProgress(double(end) / total);
    }
}
