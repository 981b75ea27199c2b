// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and exporting with the real engine: what reaches the sound server, and the
// WAV files the export leaves behind.
#include "app/MainWindow.h"
#include "engine/EspeakSynth.h"
#include "engine/SpeechSynth.h"
#include "support/ChildProcess.h"
#include "support/SinkRecorder.h"
#include "support/SoundFile.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <sndfile.h>

#include <algorithm>

namespace {

const QString Sentence =
    QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。");

} // namespace

class ReadingSoundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void voiceChooserListsTheRealVoicesMandarinFirst();
    void readingIsHeardAndStopSilencesIt_data();
    void readingIsHeardAndStopSilencesIt();
    void exportedWavHasTheFormatAndTheRateInForce();
    void exportThatEndsWithoutAFileLeavesNone_data();
    void exportThatEndsWithoutAFileLeavesNone();
};

void ReadingSoundTest::voiceChooserListsTheRealVoicesMandarinFirst() {
    RealEngineWindow f;
    // The engine's own list, whatever voices this machine's eSpeak NG has.
    const QStringList listed = f.speech->ListVoices();
    QStringList shown;
    for (int i = 0; i < f.window->Controls().助手->count(); ++i)
        shown << f.window->Controls().助手->itemText(i);
    QCOMPARE(shown, listed);
    QCOMPARE(f.window->Controls().助手->currentIndex(), 0);
    QVERIFY2(shown.value(0).startsWith(QStringLiteral("普通话")), qPrintable(shown.value(0)));
    for (const QString &language : {QStringLiteral("粤语"), QStringLiteral("英语")}) {
        QVERIFY2(std::any_of(shown.begin(), shown.end(),
                             [&](const QString &name) { return name.startsWith(language); }),
                 qPrintable(language));
    }
}

void ReadingSoundTest::readingIsHeardAndStopSilencesIt_data() {
    QTest::addColumn<bool>("throughTheWindow"); // its buttons, or the engine's calls alone
    QTest::addColumn<int>("sentences");
    QTest::addColumn<double>("heardFor"); // seconds of steady sound before the stop
    QTest::newRow("the window's buttons") << true << 20 << 1.0;
    QTest::newRow("the engine alone") << false << 40 << 2.5;
}

void ReadingSoundTest::readingIsHeardAndStopSilencesIt() {
    QFETCH(bool, throughTheWindow);
    QFETCH(int, sentences);
    QFETCH(double, heardFor);
    if (SinkRecorder::SinkName().isEmpty())
        QSKIP("no private sound server (run under scripts/test-env)");
    RealEngineWindow f({.open = throughTheWindow});
    auto *engine = dynamic_cast<EspeakSynth *>(f.speech.get());
    QVERIFY(engine);
    SinkRecorder recorder;
    QVERIFY(recorder.Start());
    const QString text = Sentence.repeated(sentences);
    if (throughTheWindow) {
        QVERIFY(f.window->Controls().助手->count() > 0);
        f.window->Controls().文本->setPlainText(text);
        QTest::mouseClick(f.window->Controls().朗读, Qt::LeftButton);
    } else {
        QVERIFY(engine->Prepare());
        engine->Speak(0, text);
        // Speak has returned; the reading goes on in the background.
        QVERIFY(!f.sound.Over());
    }
    QTRY_VERIFY_WITH_TIMEOUT(f.sound.FirstWrite().has_value(), 20000);

    QVERIFY2(recorder.WaitForSteadyFlow(heardFor, 30000), "no steady audio reached the sink");
    const qsizetype atStop = recorder.SampleCount();
    const double speechRms = recorder.Rms(atStop - SinkRecorder::Rate, atStop);
    QVERIFY2(speechRms > 0.02, qPrintable(QString::number(speechRms)));

    if (throughTheWindow)
        QTest::mouseClick(f.window->Controls().停止, Qt::LeftButton);
    else
        engine->Stop();
    QVERIFY2(recorder.WaitForRecorded(atStop, 1.0), "the recording did not go on after the stop");
    recorder.Stop();
    const qsizetype tail = recorder.EndOfSound(atStop) - atStop;
    qInfo("sound after the stop: %d ms", int(tail * 1000 / SinkRecorder::Rate));
    QVERIFY2(tail < SinkRecorder::Rate / 5,
             qPrintable(QStringLiteral("sound went on %1 ms after the stop")
                            .arg(tail * 1000 / SinkRecorder::Rate)));
    QTRY_VERIFY_WITH_TIMEOUT(f.sound.Over(), 1000);
}

void ReadingSoundTest::exportedWavHasTheFormatAndTheRateInForce() {
    RealEngineWindow f;
    f.window->Controls().文本->setPlainText(Sentence.repeated(3));
    f.window->Controls().速度->setValue(
        25); // nothing stored yet: the slider started at 1, the slowest
    const QString normal = f.dir.file(QStringLiteral("正常.wav"));
    const QString fast = f.dir.file(QStringLiteral("快速.wav"));
    f.ExportSound(normal);
    f.window->Controls().速度->setValue(50);
    f.ExportSound(fast);
    QCOMPARE(f.dialogs.boxes.size(), 2); // the two confirmations, no failure message

    const SoundFile wav = ReadSoundInfo(normal);
    QVERIFY(wav.opened);
    QCOMPARE(wav.rate, 22050);
    QCOMPARE(wav.channels, 1);
    // Plain or extensible WAV header (the latter is what a file that could grow into RF64
    // starts as), 16-bit PCM either way.
    QVERIFY((wav.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV ||
            (wav.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAVEX);
    QCOMPARE(wav.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
    QVERIFY(wav.Seconds() > 5.0);
    const double fastSeconds = ReadSoundInfo(fast).Seconds();
    QVERIFY2(
        fastSeconds < wav.Seconds() * 0.7,
        qPrintable(
            QStringLiteral("%1 s at rate 8, %2 s at rate 0").arg(fastSeconds).arg(wav.Seconds())));

    // Other tools read it as the same sound.
    const QString soxi = QStandardPaths::findExecutable(QStringLiteral("soxi"));
    if (!soxi.isEmpty()) {
        const ProcessRun probe = RunProcess(soxi, {QStringLiteral("-D"), normal});
        QVERIFY(probe.Succeeded());
        QVERIFY(qAbs(probe.output.trimmed().toDouble() - wav.Seconds()) < 0.01);
    }
    // At rate 0 it sounds as long as the reference command line makes it.
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (!espeak.isEmpty()) {
        const QString reference = f.dir.file(QStringLiteral("reference.wav"));
        QVERIFY(RunProcess(espeak, {QStringLiteral("-v"), QStringLiteral("cmn-latn-pinyin"),
                                    QStringLiteral("-w"), reference, Sentence.repeated(3)})
                    .finished);
        const double expected = ReadSoundInfo(reference).Seconds();
        QVERIFY2(
            qAbs(wav.Seconds() - expected) < expected * 0.15,
            qPrintable(QStringLiteral("%1 s, reference %2 s").arg(wav.Seconds()).arg(expected)));
    }
}

void ReadingSoundTest::exportThatEndsWithoutAFileLeavesNone_data() {
    QTest::addColumn<bool>("cancelled"); // from its progress dialog; else it cannot write
    QTest::newRow("cancelled during the rendering") << true;
    QTest::newRow("into a path under a regular file") << false;
}

void ReadingSoundTest::exportThatEndsWithoutAFileLeavesNone() {
    QFETCH(bool, cancelled);
    RealEngineWindow f;
    QString path;
    bool sawProgress = false;
    QTimer watch;
    if (cancelled) {
        // Long enough to take seconds to render even at a thousand times real time.
        f.window->Controls().文本->setPlainText(Sentence.repeated(4000));
        path = f.dir.file(QStringLiteral("取消.wav"));
        // Cancelled as soon as its progress dialog shows.
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *progress = qobject_cast<QProgressDialog *>(top);
                    progress && progress->isVisible() && !sawProgress) {
                    sawProgress = true;
                    QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
                }
            }
        });
        watch.start(20);
    } else {
        f.window->Controls().文本->setPlainText(Sentence);
        // A regular file where a folder should be: no one, root included, can write below it.
        QFile blocker(f.dir.file(QStringLiteral("不是文件夹")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        path = blocker.fileName() + QStringLiteral("/声音.wav");
    }
    f.ExportSound(path);
    watch.stop();

    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files).filter(QStringLiteral("wav")),
             QStringList());
    if (cancelled) {
        QVERIFY(sawProgress);
        QCOMPARE(f.dialogs.boxes.size(), 1); // cancelling is not a failure
    } else {
        QCOMPARE(f.dialogs.boxes.size(), 2);
        QVERIFY(f.dialogs.boxes[1].text.contains(path));
        QCOMPARE(f.dialogs.boxes[1].icon, MessageBoxes::Icon::Warning);
        QVERIFY(!f.dialogs.boxes[1].yesNo);
    }
}

QTEST_MAIN(ReadingSoundTest)
#include "test_reading_sound.moc"
