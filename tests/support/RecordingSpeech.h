// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SpeechSynth.h"

#include <QString>
#include <QStringList>

#include <atomic>

// A speech engine that records what it was asked to do, for window tests.
class RecordingSpeech : public SpeechSynth {
public:
    explicit RecordingSpeech(QStringList voices = DefaultVoices());
    // A Mandarin, a Cantonese and an English voice.
    static QStringList DefaultVoices() {
        return {QStringLiteral("普通话（男声）"), QStringLiteral("粤语（男声）"),
                QStringLiteral("English")};
    }

    bool Prepare() override;
    QStringList ListVoices() override;
    void SelectVoice(const QString &name) override;
    void Speak(int flag, const QString &text) override;
    using SpeechSynth::StartSpeakToFile;
    std::shared_ptr<FileRenderJob> StartSpeakToFile(int flag, const QString &text,
                                                    const SoundFileRequest &file) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void SetRate(int rate) override;
    void Destroy() override;
    void SetUserReadings(std::shared_ptr<const UserReadings> list) override;

    // As the real engine does when a reading finds no sound output.
    void FailOutput() { ReportOutputFailure(); }
    // As the real engine does while the latest reading plays: the sentence [start, end) of
    // the spoken text begins to be heard; the last sample has been played.
    void HearSentence(qsizetype start, qsizetype end) {
        PostReadingEvent(LatestReading(), {ReadingEvent::Kind::Sentence, start, end});
    }
    void EndReading() { PostReadingEvent(LatestReading(), {ReadingEvent::Kind::Ended}); }

    // Every call in order, as "Name" or "Name:argument".
    QStringList calls;
    QStringList voices;
    QString lastSpoken;
    QString lastRenderedText;
    QString lastRenderedPath;
    SoundFileRequest lastRenderedFile;
    int rate = 0;
    std::shared_ptr<const UserReadings> userReadings;
    // How the next render job ends; the job writes a small file on success.
    FileRenderJob::Outcome nextRenderOutcome = FileRenderJob::Outcome::Written;
    // While set, a render job is left under way in `heldRender` for the test to end, as the
    // engine does from a thread of its own; otherwise it has ended before it is handed out.
    bool holdRenders = false;
    std::shared_ptr<FileRenderJob> heldRender;
};
