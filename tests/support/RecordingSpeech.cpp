// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingSpeech.h"

#include <QFile>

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

// The flag is ignored; the call starts a new reading, as Stop and StartSpeakToFile also do, and
// keeps the text for the test.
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
    // Taken now because the QFile below shadows the name `file`.
    const QString &path = file.path;
    auto job = std::make_shared<FileRenderJob>();
    // A held job stays unfinished and writes no file; the test finishes it through heldRender.
    if (holdRenders) {
        heldRender = job;
        return job;
    }
    // Only a Written outcome creates a file at the path, holding just "RIFF"; any other outcome
    // leaves no file.
    if (nextRenderOutcome == FileRenderJob::Outcome::Written) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("RIFF");
    }
    // Before the caller can connect to it: a job may end that soon.
    job->Finish(nextRenderOutcome);
    // Handed back already finished, unless it was held above.
    return job;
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

// Logged and kept, so a test can check both the call and the last rate.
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
