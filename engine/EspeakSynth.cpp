// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's worker thread and the commands it takes; reading aloud and rendering to a file
// are in EspeakReading.cpp and EspeakFileRender.cpp.
#include "engine/EspeakSynth.h"

#include "engine/AlsaSink.h"
#include "engine/EspeakLibrary.h"
#include "engine/FileRenderJob.h"
#include "engine/RateScale.h"
#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <future>

// Builds the engine with the render helpers found beside the program and the reading table from
// the program folder; the WAV data limit and the sound outputs keep their defaults.
std::unique_ptr<SpeechSynth> SpeechSynth::Create(const QString &programFolder) {
    return std::make_unique<EspeakSynth>(RenderHelpers::BesideProgram(programFolder),
                                         MandarinData::TablePath(programFolder));
}

// One request for the worker, whose fields are read according to `kind`: `argument` for
// SelectVoice, `generation` and `text` for Speak, these plus `file` and `job` for Render, and
// `task` and `ran` for Task.
struct EspeakSynth::Command {
    enum Kind { SelectVoice, Speak, Render, Task };
    Kind kind = Speak;
    quint64 generation = 0;
    QString text;
    QString argument;
    SoundFileRequest file;
    std::shared_ptr<FileRenderJob> job;
    std::function<void()> task;
    // Whether the task ran.
    std::shared_ptr<std::promise<bool>> ran;
};

EspeakSynth::EspeakSynth(RenderHelpers helpers, QString readingTable, qint64 wavDataLimit,
                         std::unique_ptr<SoundOutputSource> outputs)
    : renderHelpers_(std::move(helpers)), readingTablePath_(std::move(readingTable)),
      wavDataLimit_(wavDataLimit), outputs_(outputs ? std::move(outputs) : AlsaSink::Source()) {
    // Started here, not in the initialiser list, so that it finds every member constructed.
    // eSpeak loads its data on the worker meanwhile, which keeps the program's start quick.
    worker_ = std::thread([this] { Run(); });
}

EspeakSynth::~EspeakSynth() {
    Destroy();
}

void EspeakSynth::Post(Command command) {
    {
        std::lock_guard lock(mutex_);
        if (!quit_) {
            queue_.push_back(std::move(command));
            wake_.notify_one();
            return;
        }
    }
    // Once `quit_` is set the worker takes no more commands, so a late one is finished here: its
    // job ends with NoVoiceData and a waiting RunOnEngineThread gets false instead of blocking for
    // good.
    FinishAbandoned(command);
}

void EspeakSynth::WaitReady() const {
    std::unique_lock lock(readyMutex_);
    // Initialise sets `ready_` even when eSpeak is not usable, so this wait always ends; after it
    // `usable_`, `sampleRate_` and `voices_` are only read, so they are read without a lock.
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

void EspeakSynth::Speak(int, const QString &text) {
    // The new number comes first, so a reading in progress sees itself cancelled, and a Speak
    // still queued with an older number is skipped in Execute.
    const quint64 generation = EndWhatIsGoingOn();
    Command command;
    command.kind = Command::Speak;
    command.generation = generation;
    command.text = text;
    Post(std::move(command));
}

std::shared_ptr<FileRenderJob> EspeakSynth::StartSpeakToFile(int, const QString &text,
                                                             const SoundFileRequest &file) {
    auto job = std::make_shared<FileRenderJob>();
    Command command;
    command.kind = Command::Render;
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
    // Read hands the sound output a check of `paused_`, so the sound output holds its playing
    // while this is true.
    paused_ = true;
}

void EspeakSynth::Resume() {
    paused_ = false;
}

void EspeakSynth::SetUserReadings(std::shared_ptr<const UserReadings> list) {
    std::lock_guard lock(userReadingsMutex_);
    // A null list becomes an empty one, so TextForEngine always has a list to pass on.
    userReadings_ = list ? std::move(list) : std::make_shared<UserReadings>();
}

void EspeakSynth::SetRate(int rate) {
    // Rates off the scale are clamped, so 20 becomes 8; the worker takes up the new value at its
    // next ApplyRate, which Read calls before each sentence.
    rate_ = std::clamp(rate, RateScale::Slowest, RateScale::Fastest);
}

void EspeakSynth::Destroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    // Ending the current activity first makes a reading or rendering in progress return soon, so
    // the join below does not wait for it to run to its end.
    EndWhatIsGoingOn();
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

bool EspeakSynth::RunOnEngineThread(const std::function<void()> &task) {
    auto ran = std::make_shared<std::promise<bool>>();
    auto outcome = ran->get_future();
    Command command;
    command.kind = Command::Task;
    command.task = task;
    command.ran = ran;
    Post(std::move(command));
    // Blocks until the worker runs the task or abandons the command; called from the worker
    // itself, this would wait on a command that only the worker can take.
    return outcome.get();
}

// ---- worker ----

void EspeakSynth::Run() {
    Initialise();
    for (;;) {
        Command command;
        {
            std::unique_lock lock(mutex_);
            // `quit_` wins over a non-empty queue: commands still queued at Destroy are not run,
            // and are abandoned after the loop.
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
    // Release happens only when usable, because Initialise has already handed the library back
    // when it could not use it.
    if (usable_)
        EspeakLibrary::Release();
}

void EspeakSynth::Initialise() {
    // This is 0 when eSpeak has no data or another engine holds it; `usable_` then stays false and
    // Execute abandons every command.
    sampleRate_ = EspeakLibrary::Acquire();
    if (sampleRate_ > 0) {
        voices_ = BuildVoiceCatalogue(EspeakLibrary::ListEngineVoices(), MbrolaVoiceInstalled);
        const QByteArray warmed = EspeakLibrary::TakeWarmedVoice();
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
            // Without a voice, the engine gives the library back at once so that a later engine
            // can acquire it, and it offers an empty voice list.
            voices_.clear();
            EspeakLibrary::Release();
        }
    }
    {
        std::lock_guard lock(readyMutex_);
        ready_ = true;
    }
    readyChanged_.notify_all();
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
        // A Speak that a later Speak, rendering or Stop has overtaken is dropped without opening a
        // sound output.
        if (command.generation == LatestReading())
            Read(command.text, command.generation);
        break;
    case Command::Render:
        Render(command.text, command.file, *command.job, command.generation);
        break;
    case Command::Task:
        command.task();
        command.ran->set_value(true);
        break;
    }
}

void EspeakSynth::FinishAbandoned(Command &command) {
    if (command.job)
        command.job->Finish(FileRenderJob::Outcome::NoVoiceData);
    if (command.ran)
        command.ran->set_value(false);
}

void EspeakSynth::UseVoice(const QString &name) {
    // An unknown name changes nothing, and the voice and rate already set stay in place.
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

void EspeakSynth::ApplyRate() {
    const int rate = rate_.load();
    // The rate is set again only when the wanted rate has changed or a voice change cleared
    // `rateApplied_`. For example, rate 0 is applied once as 175 words per minute, and later calls
    // with 0 return here until UseVoice loads a voice with its own speed.
    if (rateApplied_ && rate == appliedRate_)
        return;
    espeak_SetParameter(espeakRATE, RateScale::WordsPerMinute(rate), 0);
    appliedRate_ = rate;
    rateApplied_ = true;
}

::EngineText EspeakSynth::TextForEngine(QStringView piece) {
    // With a voice that is not Mandarin, the piece goes to eSpeak as it stands, with no markup.
    if (!mandarinVoice_)
        return {piece.toString(), {}, piece.size()};
    std::shared_ptr<const UserReadings> user;
    {
        std::lock_guard lock(userReadingsMutex_);
        // Only the pointer is copied under the lock, so SetUserReadings can replace the list from
        // another thread while this piece keeps the one it took.
        user = userReadings_;
    }
    // Taken at the first Mandarin sentence, not at start: the table is checked whole before it
    // is used, and the window's start has no need to wait for that (the program checks it once
    // its window is up, so this rarely waits).
    if (!readingTable_)
        readingTable_ = MandarinData::OpenTable(readingTablePath_);
    return MandarinFrontEnd(readingTable_, std::move(user)).ForEngine(piece);
}
