// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundOutput.h"
#include "engine/SpeechSynth.h"
#include "engine/VoiceCatalogue.h"
#include "pinyin/MandarinFrontEnd.h"
#include "pinyin/ReadingTable.h"
#include "soundfiles/ParallelRender.h"
#include "soundfiles/SoundFileSink.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The speech engine: eSpeak NG on a worker thread of its own. eSpeak NG is not thread-safe,
// so every call into it happens on that thread; the public functions post commands to it and
// return at once (those with a result wait for the worker).
//
// One activity at a time: a new Speak, a new file rendering or Stop ends the reading or the
// rendering in progress. eSpeak NG is one set of process-wide state, so only one engine can
// use it at a time; an engine created while another is alive finds no voices and does nothing.
class EspeakSynth final : public SpeechSynth {
public:
    // Long file renderings are shared out among `helpers`; without any they stay in this
    // process. Mandarin voices read with the reading table at `readingTable`. Sound data above
    // `wavDataLimit` bytes makes a rendered file RF64 instead of a plain WAV: the WAV format's
    // own limit unless given (a lower one makes the switch affordable to try). Readings are
    // heard through the outputs `outputs` makes: the sound device (AlsaSink) unless given.
    EspeakSynth(RenderHelpers helpers, QString readingTable,
                qint64 wavDataLimit = SoundFileSink::WavDataLimit,
                std::unique_ptr<SoundOutputSource> outputs = nullptr);
    ~EspeakSynth() override;

    bool Prepare() override;
    QStringList ListVoices() override;
    void SelectVoice(const QString &name) override;
    // `flag` is kept for the callers' sake and has no meaning here.
    void Speak(int flag, const QString &text) override;
    using SpeechSynth::StartSpeakToFile;
    std::shared_ptr<FileRenderJob> StartSpeakToFile(int flag, const QString &text,
                                                    const SoundFileRequest &file) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void SetRate(int rate) override;
    // Stops, ends the worker and hands eSpeak back for a later engine; eSpeak itself is
    // terminated when the process ends (see EspeakLibrary). Harmless when repeated.
    void Destroy() override;
    void SetUserReadings(std::shared_ptr<const UserReadings> list) override;

    // Runs `task` on the engine's thread once everything asked before is done (a reading, to
    // its end), and waits for it: there eSpeak may be called, in the state the engine left it
    // in (its voice, its rate). False, with `task` not run, when the engine has no eSpeak (none
    // found, or destroyed).
    bool RunOnEngineThread(const std::function<void()> &task);

private:
    struct Command;

    void Post(Command command);
    // Ends the reading or rendering in progress, a paused one too; the new reading number.
    quint64 EndWhatIsGoingOn();
    void WaitReady() const;
    // The voice list with the eSpeak voice behind each name.
    QList<VoiceChoice> VoiceChoices();

    // Worker side.
    void Run();
    void Initialise();
    void Execute(Command &command);
    void Read(const QString &text, quint64 generation);
    void Render(const QString &text, const SoundFileRequest &request, FileRenderJob &job,
                quint64 generation);
    // Renders the text into the open file in this process.
    void RenderHere(const QString &text, SoundFileSink &file, FileRenderJob &job,
                    const std::function<bool()> &cancelled);
    void UseVoice(const QString &name);
    void ApplyRate();
    // What eSpeak is given for a piece of the text: with a Mandarin voice, the words it would
    // misread written as pinyin.
    ::EngineText TextForEngine(QStringView piece);
    void FinishAbandoned(Command &command);

    RenderHelpers renderHelpers_;
    const QString readingTablePath_;
    const qint64 wavDataLimit_;
    const std::unique_ptr<SoundOutputSource> outputs_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Command> queue_;
    bool quit_ = false;
    bool destroyed_ = false;

    mutable std::mutex readyMutex_;
    mutable std::condition_variable readyChanged_;
    bool ready_ = false;
    // Written by the worker before it is ready, read-only afterwards.
    bool usable_ = false;
    int sampleRate_ = 0;
    QList<VoiceChoice> voices_;

    std::atomic<bool> quitting_{false};
    std::atomic<bool> paused_{false};
    std::atomic<int> rate_{0};

    std::mutex userReadingsMutex_;
    std::shared_ptr<const UserReadings> userReadings_ = std::make_shared<UserReadings>();

    // Worker only.
    int appliedRate_ = 0;
    bool rateApplied_ = false;
    bool mandarinVoice_ = false;
    QByteArray engineVoice_;
    std::shared_ptr<const ReadingTable> readingTable_;
};
