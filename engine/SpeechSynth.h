// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FileRenderJob.h"
#include "pinyin/UserReadings.h"
#include "soundfiles/SoundFormat.h"
#include "soundfiles/SoundTags.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

// A sound file to render into: where, in which format, and what it says about itself.
struct SoundFileRequest {
    QString path;
    SoundFormat format = SoundFormat::Wav;
    SoundTags tags;
};

// What a reading tells the window while it plays. Positions are UTF-16 indexes into the text
// given to Speak, opening and closing sentences included.
struct ReadingEvent {
    enum class Kind {
        Sentence, // the sentence [start, end) begins to be heard now
        Ended,    // the last sample has been played
    };
    Kind kind = Kind::Sentence;
    qsizetype start = 0;
    qsizetype end = 0;
    // When the sound device played the sentence's first sample, by its own account.
    std::chrono::steady_clock::time_point heardAt{};
};

// The speech engine as the program uses it: one instance for the whole run.
// Every call returns quickly; synthesis happens on the engine's own thread.
class SpeechSynth {
public:
    virtual ~SpeechSynth() = default;

    // Creates the real engine (eSpeak NG on its own worker thread, ALSA "default", libsndfile)
    // with the render helpers and the reading table beside the program in `programFolder`.
    static std::unique_ptr<SpeechSynth> Create(const QString &programFolder);

    // Readies the engine before the voice list is read. Result not needed by callers.
    virtual bool Prepare() = 0;
    // Names of the available voices in the engine's order, Chinese voices first. May be empty.
    virtual QStringList ListVoices() = 0;
    // Later speech uses the voice of that name (as ListVoices gave it).
    virtual void SelectVoice(const QString &name) = 0;
    // Speaks the text in the background; returns at once. A speech still playing is replaced.
    virtual void Speak(int flag, const QString &text) = 0;
    // Starts rendering the text into a sound file (mono, 16-bit, at the engine's rate; a WAV
    // becomes RF64 when it outgrows 4 GiB). The file appears under its path only when complete.
    virtual std::shared_ptr<FileRenderJob> StartSpeakToFile(int flag, const QString &text,
                                                            const SoundFileRequest &file) = 0;
    // The same into a plain WAV file without tags.
    std::shared_ptr<FileRenderJob> StartSpeakToFile(int flag, const QString &text,
                                                    const QString &path) {
        return StartSpeakToFile(flag, text, SoundFileRequest{path, SoundFormat::Wav, {}});
    }
    // Ends speech in progress at once; harmless when idle.
    virtual void Stop() = 0;
    // Holds the reading in progress where the listener is; Resume goes on from there, with
    // nothing said twice or left out. Both are harmless when nothing is being read.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Rate on the -12..8 scale: 0 normal, below slower, above faster. Applies from the next
    // sentence, also during a reading.
    virtual void SetRate(int rate) = 0;
    // Releases the engine; no call may follow.
    virtual void Destroy() = 0;
    // The user's own word readings, which Mandarin voices follow from the next sentence on.
    virtual void SetUserReadings(std::shared_ptr<const UserReadings> list) = 0;

    // Called, on the engine's own thread, whenever a reading finds no sound output to play
    // to (none at all, or one that went away); an empty handler removes it. A file
    // rendering needs no sound output and never calls it.
    void SetOutputFailureHandler(std::function<void()> handler) {
        std::lock_guard lock(outputFailureMutex_);
        outputFailure_ = std::move(handler);
    }

    // Reading events go to `handler` on the thread of `context` (the window's). An event
    // arrives only while its reading is the latest one: whatever was still on its way when
    // Stop or a new Speak was called is dropped. An empty handler removes it.
    void SetReadingEventHandler(QObject *context,
                                std::function<void(const ReadingEvent &)> handler) {
        std::lock_guard lock(readingEventMutex_);
        readingEventContext_ = context;
        readingEvent_ = std::move(handler);
    }

    // Renders and returns only when the file is complete (or failed).
    bool SpeakToFile(int flag, const QString &text, const QString &path) {
        auto job = StartSpeakToFile(flag, text, path);
        job->WaitFinished();
        return job->Succeeded();
    }

protected:
    void ReportOutputFailure() {
        std::lock_guard lock(outputFailureMutex_);
        if (outputFailure_)
            outputFailure_();
    }

    // A new reading number, for Speak, Stop and anything else that ends the reading in
    // progress.
    quint64 BeginNewReading() { return ++latestReading_; }
    quint64 LatestReading() const { return latestReading_.load(); }

    // From any thread: hands the event of reading `reading` to the window's thread.
    void PostReadingEvent(quint64 reading, const ReadingEvent &event) {
        std::lock_guard lock(readingEventMutex_);
        if (!readingEvent_ || !readingEventContext_)
            return;
        QMetaObject::invokeMethod(
            readingEventContext_,
            [this, reading, event] {
                if (reading != LatestReading())
                    return;
                std::function<void(const ReadingEvent &)> handler;
                {
                    std::lock_guard lock(readingEventMutex_);
                    handler = readingEvent_;
                }
                if (handler)
                    handler(event);
            },
            Qt::QueuedConnection);
    }

private:
    std::atomic<quint64> latestReading_{0};
    std::mutex readingEventMutex_;
    QObject *readingEventContext_ = nullptr;
    std::function<void(const ReadingEvent &)> readingEvent_;
    std::mutex outputFailureMutex_;
    std::function<void()> outputFailure_;
};
