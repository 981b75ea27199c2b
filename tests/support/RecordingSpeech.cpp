// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingSpeech.h"

#include <QFile>

namespace {

class FinishedJob : public FileRenderJob {
public:
    explicit FinishedJob(Outcome outcome) : outcome_(outcome) {}
    double Progress() const override { return 1.0; }
    bool IsFinished() const override { return true; }
    Outcome Result() const override { return outcome_; }
    void Cancel() override {}
    void WaitFinished() override {}

private:
    Outcome outcome_;
};

} // namespace

RecordingSpeech::RecordingSpeech(QStringList voiceNames) : voices(std::move(voiceNames)) {}

bool RecordingSpeech::Prepare() {
    calls << QStringLiteral("Prepare");
    return true;
}

QStringList RecordingSpeech::ListVoices() {
    calls << QStringLiteral("ListVoices");
    return voices;
}

void RecordingSpeech::SelectVoice(const QString &name) {
    calls << QStringLiteral("SelectVoice:") + name;
}

void RecordingSpeech::Speak(int, const QString &text) {
    calls << QStringLiteral("Speak");
    BeginNewReading();
    lastSpoken = text;
}

std::shared_ptr<FileRenderJob> RecordingSpeech::StartSpeakToFile(int, const QString &text,
                                                                 const SoundFileRequest &file) {
    calls << QStringLiteral("SpeakToFile");
    BeginNewReading();
    lastRenderedText = text;
    lastRenderedPath = file.path;
    lastRenderedFile = file;
    const QString &path = file.path;
    if (nextRenderOutcome == FileRenderJob::Outcome::Written) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("RIFF");
    }
    return std::make_shared<FinishedJob>(nextRenderOutcome);
}

void RecordingSpeech::Stop() {
    calls << QStringLiteral("Stop");
    BeginNewReading();
}

void RecordingSpeech::Pause() {
    calls << QStringLiteral("Pause");
}

void RecordingSpeech::Resume() {
    calls << QStringLiteral("Resume");
}

void RecordingSpeech::SetRate(int newRate) {
    calls << QStringLiteral("SetRate:%1").arg(newRate);
    rate = newRate;
}

void RecordingSpeech::Destroy() {
    calls << QStringLiteral("Destroy");
}

void RecordingSpeech::SetUserReadings(std::shared_ptr<const UserReadings> list) {
    // Kept, not logged: a list the engine reads with, not something it is asked to do.
    userReadings = std::move(list);
}
