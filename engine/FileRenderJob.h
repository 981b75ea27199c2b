// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>

// A file rendering started by SpeechSynth::StartSpeakToFile: the engine's worker writes the
// file and tells its progress and its end through the signals, from its own thread, so a
// window connected to them hears of both on its own thread without asking.
class FileRenderJob : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Pending,     // not finished yet
        Written,     // a complete file is in place under the chosen name
        Cancelled,   // cancelled, or ended by a later request to the engine
        WriteFailed, // the file could not be created or written
        NoVoiceData, // the engine has no voice to speak with
        HelperEnded, // a render helper ended or hung with work in hand; nothing was written
    };

    FileRenderJob();

    // Share of the text rendered so far, 0.0 to 1.0.
    double Progress() const { return progress_.load(); }
    bool IsFinished() const { return finished_.load(); }
    Outcome Result() const { return outcome_.load(); }
    // True once finished with a complete file in place under the chosen name.
    bool Succeeded() const { return Result() == Outcome::Written; }
    // Aborts the rendering; the partial file is removed. Returns at once, from any thread.
    void Cancel() { cancelRequested_ = true; }
    // Blocks until the job has finished (completed, failed or cancelled).
    void WaitFinished();

    // The engine's side.
    bool CancelRequested() const { return cancelRequested_.load(); }
    void SetProgress(double share);
    // Once only: later calls are ignored.
    void Finish(Outcome outcome);

Q_SIGNALS:
    // A whole percent more (or, when a rendering starts over, less) is done.
    void Progressed(double share);
    // The outcome is known: Result() tells it.
    void Finished();

private:
    std::atomic<double> progress_{0.0};
    std::atomic<int> percent_{0};
    std::atomic<bool> finished_{false};
    std::atomic<Outcome> outcome_{Outcome::Pending};
    std::atomic<bool> cancelRequested_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
};
