// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingMixer.h"

namespace {

class RecordingMixer : public Mixer {
public:
    explicit RecordingMixer(std::shared_ptr<RecordedMixers::Log> log) : log_(std::move(log)) {}

    int MixerOpen(int line) override {
        Record(QStringLiteral("MixerOpen:%1").arg(line));
        return log_->opens ? 1 : 0;
    }
    void MixerSetLevels(int first, int second) override {
        Record(QStringLiteral("MixerSetLevels:%1,%2").arg(first).arg(second));
    }
    int MixerGetLevel() override {
        Record(QStringLiteral("MixerGetLevel"));
        return log_->level;
    }
    int MixerFinish(int how) override {
        Record(QStringLiteral("MixerFinish:%1").arg(how));
        return 1;
    }

private:
    void Record(const QString &call) {
        log_->calls << call;
        if (log_->timeline)
            *log_->timeline << call;
    }

    std::shared_ptr<RecordedMixers::Log> log_;
};

} // namespace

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
