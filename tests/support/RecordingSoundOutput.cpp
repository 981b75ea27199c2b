// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingSoundOutput.h"

#include <chrono>
#include <thread>

namespace {

// Keeps each written block in the shared log instead of playing it; nothing is buffered, so the
// played count always equals the written count.
class RecordingOutput final : public SoundOutput {
public:
    explicit RecordingOutput(std::shared_ptr<RecordedSound::Log> log) : log_(std::move(log)) {}

    // Logs the requested rate and returns the log's `opens` flag, so a test can make opening fail;
    // IsOpen then reports that same result.
    bool Open(unsigned sampleRate) override {
        std::lock_guard lock(log_->mutex);
        log_->calls << QStringLiteral("Open:%1").arg(sampleRate);
        open_ = log_->opens;
        return open_;
    }
    bool IsOpen() const override { return open_; }
    bool Write(const qint16 *samples, qsizetype count, const Cancelled &cancelled) override {
        // A paused reading waits here, as it does at a full device.
        while (paused && paused()) {
            // A cancel during the pause ends the write with false, and the block is not logged.
            if (cancelled())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (cancelled())
            return false;
        {
            std::lock_guard lock(log_->mutex);
            // Copied under the mutex that Samples() and Calls() also take, so a test can read
            // while a reading writes.
            log_->samples.append(QList<qint16>(samples, samples + count));
        }
        written_ += count;
        if (onProgress)
            onProgress();
        return true;
    }
    // Finishes at once: nothing is queued, so it only reports progress and closes.
    void PlayOut(const Cancelled &) override {
        if (onProgress)
            onProgress();
        Close();
    }
    void Close() override {
        // Close logs once: a repeat call, or one on an output whose Open failed or never ran, adds
        // no "Close".
        if (!open_)
            return;
        open_ = false;
        std::lock_guard lock(log_->mutex);
        log_->calls << QStringLiteral("Close");
    }
    qint64 WrittenFrames() const override { return written_; }
    qint64 PlayedFrames() const override { return written_; }

private:
    std::shared_ptr<RecordedSound::Log> log_;
    bool open_ = false;
    qint64 written_ = 0;
};

} // namespace

// Each Create gives a fresh output on the same log, so one log holds the calls and samples of
// every reading.
std::unique_ptr<SoundOutputSource> RecordedSound::MakeSource() const {
    class RecordingSource final : public SoundOutputSource {
    public:
        explicit RecordingSource(std::shared_ptr<RecordedSound::Log> log) : log_(std::move(log)) {}
        std::unique_ptr<SoundOutput> Create() override {
            return std::make_unique<RecordingOutput>(log_);
        }

    private:
        std::shared_ptr<RecordedSound::Log> log_;
    };
    return std::make_unique<RecordingSource>(log);
}

QList<qint16> RecordedSound::Samples() const {
    std::lock_guard lock(log->mutex);
    return log->samples;
}

QStringList RecordedSound::Calls() const {
    std::lock_guard lock(log->mutex);
    return log->calls;
}
