// SPDX-License-Identifier: GPL-3.0-or-later
// Following a reading: how late the mark comes after its sentence is heard, how quickly a
// pause silences the sink and a resume is heard again, and what the mark costs a keystroke
// in a long text. Needs the private sound server of scripts/test-env.
#include "BenchReport.h"

#include "app/MainWindow.h"
#include "engine/SpeechSynth.h"
#include "platform/CompactButton.h"
#include "reading/ReadAloud.h"
#include "reading/ReadingHighlight.h"
#include "support/RecordingSpeech.h"
#include "support/ScriptedDialogs.h"
#include "support/SinkRecorder.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(QList<double> values, double share) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(share * values.size()))];
}

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Highlight lag over a 50-sentence text: from the sentence's first sample leaving the device
// (by ALSA's account of what it still holds) to its mark being in the text box.
bool MeasureHighlightLag() {
    TempProgramDir dir;
    std::unique_ptr<SpeechSynth> speech = SpeechSynth::Create(dir.paths.ProgramFolder());
    ScriptedDialogs dialogs;
    Facilities facilities = dialogs.MakeFacilities(dir.paths, dir.mixers);
    MainWindow window(*speech, facilities);
    QList<double> lags;
    QList<double> sentenceSpans;
    Clock::time_point lastHeard{};
    // The window's own handler, with a clock around it.
    speech->SetReadingEventHandler(&window, [&](const ReadingEvent &event) {
        OnReadingEvent(window.Reading(), event);
        if (event.kind != ReadingEvent::Kind::Sentence || !window.Reading().highlight->Marked())
            return;
        lags << Milliseconds(Clock::now() - event.heardAt);
        if (lastHeard != Clock::time_point{})
            sentenceSpans << Milliseconds(event.heardAt - lastHeard);
        lastHeard = event.heardAt;
    });
    QString text;
    for (int i = 1; i <= 50; ++i)
        text += QStringLiteral("第%1句话很短。").arg(i);
    window.Controls().文本->setPlainText(text);
    window.Controls().速度->setValue(50);
    window.show();
    QTest::mouseClick(window.Controls().朗读, Qt::LeftButton);
    QElapsedTimer wait;
    wait.start();
    while (window.Controls().标签1->text() != QStringLiteral("朗读完毕！") &&
           wait.elapsed() < 300'000)
        QTest::qWait(5);
    speech->SetReadingEventHandler(nullptr, {});
    speech->Destroy();
    const double median = Percentile(lags, 0.5);
    const double p95 = Percentile(lags, 0.95);
    const double span = Percentile(sentenceSpans, 0.5);
    std::printf("  highlight lag over %lld sentences: median %.1f ms, p95 %.1f ms "
                "(median sentence %.0f ms)\n",
                qlonglong(lags.size()), median, p95, span);
    const bool ok = lags.size() >= 50 && p95 <= 30;
    ReportFigure("highlight lag, p95 of 50 sentences", p95, "ms", "median sentence", span,
                 "<= 30 ms", ok);
    ReportFigure("highlight lag, median", median, "ms", "median sentence", span, "-", true);
    return ok;
}

// Pause and resume at the sink. The recorder hears the sink about 10 ms late, so both are
// upper bounds.
bool MeasurePauseAndResume() {
    TempProgramDir dir;
    std::unique_ptr<SpeechSynth> speech = SpeechSynth::Create(dir.paths.ProgramFolder());
    ScriptedDialogs dialogs;
    Facilities facilities = dialogs.MakeFacilities(dir.paths, dir.mixers);
    MainWindow window(*speech, facilities);
    SinkRecorder recorder;
    if (!recorder.Start())
        return false;
    window.Controls().文本->setPlainText(
        QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。")
            .repeated(40));
    QTest::mouseClick(window.Controls().朗读, Qt::LeftButton);
    if (!recorder.WaitForSteadyFlow(1.0, 20000))
        return false;
    QTest::qWait(3000); // past the opening sentence
    QList<double> pauses;
    QList<double> resumes;
    const qsizetype window10ms = SinkRecorder::Rate / 100;
    for (int round = 0; round < 12; ++round) {
        // Pause only while a word is heard, so that silence is the pause's doing.
        qsizetype now = recorder.SampleCount();
        for (QElapsedTimer loud; recorder.Rms(now - 2 * window10ms, now) < 0.02;) {
            if (!loud.isValid())
                loud.start();
            if (loud.elapsed() > 3000)
                break;
            QTest::qWait(2);
            now = recorder.SampleCount();
        }
        const qsizetype atPause = recorder.SampleCount();
        OnPauseClicked(window.Reading(), *speech);
        QTest::qWait(500);
        const qsizetype silentFrom = recorder.EndOfSound(atPause);
        pauses << (silentFrom - atPause) * 1000.0 / SinkRecorder::Rate;

        const qsizetype atResume = recorder.SampleCount();
        OnPauseClicked(window.Reading(), *speech);
        QTest::qWait(600);
        recorder.SampleCount();
        qsizetype onset = atResume;
        while (onset + window10ms < recorder.Samples().size() &&
               recorder.Rms(onset, onset + window10ms) < 0.01)
            onset += window10ms / 2;
        resumes << (onset - atResume) * 1000.0 / SinkRecorder::Rate;
        QTest::qWait(400);
    }
    OnStopClicked(window.Reading(), *speech);
    recorder.Stop();
    speech->Destroy();
    const double pauseMedian = Percentile(pauses, 0.5);
    const double pauseWorst = Percentile(pauses, 1.0);
    const double resumeMedian = Percentile(resumes, 0.5);
    const double resumeWorst = Percentile(resumes, 1.0);
    std::printf("  pause to silence: median %.0f ms, worst %.0f ms; resume to sound: median %.0f "
                "ms, worst %.0f ms (%lld rounds)\n",
                pauseMedian, pauseWorst, resumeMedian, resumeWorst, qlonglong(pauses.size()));
    const bool pauseOk = pauseWorst <= 100;
    const bool resumeOk = resumeWorst <= 150;
    ReportFigure("pause, click to silence at the sink (worst)", pauseWorst, "ms", "-", 0,
                 "<= 100 ms", pauseOk);
    ReportFigure("resume, click to sound at the sink (worst)", resumeWorst, "ms", "-", 0,
                 "<= 150 ms", resumeOk);
    return pauseOk && resumeOk;
}

// Keystrokes into a 20 MB text, typed and painted: a hundred letters and the hundred
// backspaces that take them away again, so that every block types into the same line.
QList<double> KeystrokeMicroseconds(MainWindow &window) {
    QList<double> times;
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Backspace}) {
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(window.Controls().文本, key);
            window.Controls().文本->viewport()->repaint();
            times << clock.nsecsElapsed() / 1000.0;
        }
    }
    return times;
}

// The engine is a recording one here: what is measured is the window's side of a reading,
// the list of edits and the mark, not the engine's thread competing for the processor. Idle
// and marked blocks take turns, so that neither gains from coming later.
bool MeasureKeystroke() {
    TempProgramDir dir;
    RecordingSpeech speech;
    ScriptedDialogs dialogs;
    Facilities facilities = dialogs.MakeFacilities(dir.paths, dir.mixers);
    MainWindow window(speech, facilities);
    const QString sentence = QStringLiteral("今天天气很好，我们一起去公园散步。\n");
    window.Controls().文本->setPlainText(
        sentence.repeated(20 * 1024 * 1024 / sentence.toUtf8().size()));
    window.show();
    QTest::qWait(100);
    const int middle = window.Controls().文本->document()->characterCount() / 2;
    QList<double> idle;
    QList<double> reading;
    bool marked = true;
    for (int round = 0; round < 5; ++round) {
        QTextCursor cursor(window.Controls().文本->document());
        cursor.setPosition(middle);
        window.Controls().文本->setTextCursor(cursor);
        idle << KeystrokeMicroseconds(window);

        OnReadClicked(window.Reading(), speech);
        // The sentence after the one typed into, on screen beside it.
        const qsizetype at = middle + sentence.size();
        speech.HearSentence(OpeningSentence.size() + at, OpeningSentence.size() + at + 17);
        QCoreApplication::processEvents();
        marked = marked && window.Reading().highlight->Marked().has_value();
        window.Controls().文本->setTextCursor(cursor);
        reading << KeystrokeMicroseconds(window);
        OnStopClicked(window.Reading(), speech);
    }
    const double idleMedian = Percentile(idle, 0.5);
    const double readingMedian = Percentile(reading, 0.5);
    const double ratio = readingMedian / idleMedian;
    std::printf("  keystroke in 20 MB: idle %.0f us, reading with the mark %.0f us (%.2fx)%s\n",
                idleMedian, readingMedian, ratio, marked ? "" : " [no mark]");
    const bool ok = marked && ratio <= 1.1;
    ReportFigure("keystroke into 20 MB while a reading is marked", readingMedian, "us",
                 "same keystroke, idle box", idleMedian, "<= 1.1 x", ok);
    return ok;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bool pass = MeasureKeystroke();
    if (SinkRecorder::SinkName().isEmpty()) {
        std::printf("  no private sound server: lag, pause and resume not measured\n");
        return pass ? 0 : 1;
    }
    pass = MeasureHighlightLag() && pass;
    pass = MeasurePauseAndResume() && pass;
    return pass ? 0 : 1;
}
