// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingMixer.h"

namespace {

// Each call is appended to the shared log, and to its timeline when one is set. OpenMasterVolume
// and Level read their answers from the log at each call, so a test can change them between calls.
class RecordingMixer : public Mixer {
public:
    explicit RecordingMixer(std::shared_ptr<RecordedMixers::Log> log) : log_(std::move(log)) {}

    bool OpenMasterVolume() override {
        Record(QStringLiteral("MixerOpen"));
        return log_->opens;
    }
    void SetLevels(int left, int right) override {
        Record(QStringLiteral("MixerSetLevels:%1,%2").arg(left).arg(right));
    }
    int Level() override {
        Record(QStringLiteral("MixerLevel"));
        return log_->level;
    }
    void Close() override { Record(QStringLiteral("MixerClose")); }

private:
    void Record(const QString &call) {
        log_->calls << call;
        if (log_->timeline)
            *log_->timeline << call;
    }

    std::shared_ptr<RecordedMixers::Log> log_;
};

} // namespace

// Every mixer this source creates shares the one log, so the calls of successive mixers land in
// one list in order, and the log outlives the source and its mixers.
std::unique_ptr<MixerSource> RecordedMixers::MakeSource() const {
    class RecordingSource final : public MixerSource {
    public:
        explicit RecordingSource(std::shared_ptr<RecordedMixers::Log> log) : log_(std::move(log)) {}
        std::unique_ptr<Mixer> Create() override { return std::make_unique<RecordingMixer>(log_); }

    private:
        std::shared_ptr<RecordedMixers::Log> log_;
    };
    return std::make_unique<RecordingSource>(log);
}
