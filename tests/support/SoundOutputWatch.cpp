// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SoundOutputWatch.h"

namespace {

// Forwards every call to an inner output, and counts in the shared log each output made and each
// one destroyed.
class WatchedOutput final : public SoundOutput {
public:
    WatchedOutput(std::shared_ptr<SoundOutputWatch::Log> log, std::unique_ptr<SoundOutput> inner)
        : log_(std::move(log)), inner_(std::move(inner)) {
        // The engine sets its own callbacks on this output; the inner one asks them here.
        inner_->paused = [this] { return paused && paused(); };
        inner_->onProgress = [this] {
            if (onProgress)
                onProgress();
        };
        std::lock_guard lock(log_->mutex);
        ++log_->made;
        // Each new output clears firstWrite, so FirstWrite always describes the latest reading.
        log_->firstWrite.reset();
    }
    ~WatchedOutput() override {
        // Let go once the device is closed.
        inner_.reset();
        std::lock_guard lock(log_->mutex);
        ++log_->letGo;
    }

    bool Open(unsigned sampleRate) override { return inner_->Open(sampleRate); }
    bool IsOpen() const override { return inner_->IsOpen(); }
    bool Write(const qint16 *samples, qsizetype count, const Cancelled &cancelled) override {
        const bool written = inner_->Write(samples, count, cancelled);
        // Marked once, and only after the inner output reports written frames, so a write that
        // passed nothing on leaves firstWrite empty.
        if (!wrote_ && inner_->WrittenFrames() > 0) {
            wrote_ = true;
            std::lock_guard lock(log_->mutex);
            log_->firstWrite = std::chrono::steady_clock::now();
        }
        return written;
    }
    void PlayOut(const Cancelled &cancelled) override { inner_->PlayOut(cancelled); }
    void Close() override { inner_->Close(); }
    qint64 WrittenFrames() const override { return inner_->WrittenFrames(); }
    qint64 PlayedFrames() const override { return inner_->PlayedFrames(); }

private:
    std::shared_ptr<SoundOutputWatch::Log> log_;
    std::unique_ptr<SoundOutput> inner_;
    bool wrote_ = false;
};

class WatchedSource final : public SoundOutputSource {
public:
    WatchedSource(std::shared_ptr<SoundOutputWatch::Log> log,
                  std::unique_ptr<SoundOutputSource> inner)
        : log_(std::move(log)), inner_(std::move(inner)) {}
    // Each output the engine takes wraps a fresh one from the inner source.
    std::unique_ptr<SoundOutput> Create() override {
        return std::make_unique<WatchedOutput>(log_, inner_->Create());
    }

private:
    std::shared_ptr<SoundOutputWatch::Log> log_;
    std::unique_ptr<SoundOutputSource> inner_;
};

} // namespace

std::unique_ptr<SoundOutputSource>
SoundOutputWatch::Wrap(std::unique_ptr<SoundOutputSource> inner) const {
    return std::make_unique<WatchedSource>(log_, std::move(inner));
}

int SoundOutputWatch::Made() const {
    std::lock_guard lock(log_->mutex);
    return log_->made;
}

// made > 0 is needed because before any reading both counts are 0. For example, made 2 with letGo
// 2 is over, while made 2 with letGo 1 is not.
bool SoundOutputWatch::Over() const {
    std::lock_guard lock(log_->mutex);
    return log_->made > 0 && log_->letGo == log_->made;
}

// True while any output made so far has not been destroyed.
bool SoundOutputWatch::InUse() const {
    std::lock_guard lock(log_->mutex);
    return log_->letGo < log_->made;
}

std::optional<SoundOutputWatch::TimePoint> SoundOutputWatch::FirstWrite() const {
    std::lock_guard lock(log_->mutex);
    return log_->firstWrite;
}
