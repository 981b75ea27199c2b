// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SpeechSynth.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

// The caller's view of one file rendering and the engine's side of it: the engine reports
// progress and the outcome, the caller may ask it to stop.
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
