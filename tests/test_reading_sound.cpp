// Reading and exporting with the real engine: what reaches the sound server, and the
// WAV files the export leaves behind.
#include "app/MainWindow.h"
#include "speech/SpeechSynth.h"
#include "support/RealEngineWindow.h"
#include "support/SinkRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <sndfile.h>

namespace {

const QString Sentence =
    QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。");

struct WavInfo {
    bool opened = false;
    int rate = 0;
    int channels = 0;
    int format = 0;
    double seconds = 0.0;
};

WavInfo ReadWav(const QString &path) {
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    sf_close(file);
    return {true, info.samplerate, info.channels, info.format,
            double(info.frames) / std::max(1, info.samplerate)};
}

struct Fixture : RealEngineWindow {
    void exportTo(const QString &path) {
        dialogs.fileAnswers << path;
        QTest::mouseClick(window.导出, Qt::LeftButton);
    }
};

} // namespace

class ReadingSoundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void voiceChooserListsTheRealVoicesMandarinFirst();
    void readingIsHeardAndStopSilencesIt();
    void exportedWavHasTheFormatAndTheRateInForce();
    void cancelledExportLeavesNoFile();
    void exportIntoAnUnwritablePlaceSaysSo();
};

void ReadingSoundTest::voiceChooserListsTheRealVoicesMandarinFirst() {
    Fixture f;
    QVERIFY(f.window.助手->count() > 20);
    QCOMPARE(f.window.助手->currentIndex(), 0);
    QVERIFY2(f.window.助手->itemText(0).startsWith(QStringLiteral("普通话")),
             qPrintable(f.window.助手->itemText(0)));
    bool cantonese = false;
    for (int i = 0; i < f.window.助手->count(); ++i)
        cantonese = cantonese || f.window.助手->itemText(i).startsWith(QStringLiteral("粤语"));
    QVERIFY(cantonese);
}

void ReadingSoundTest::readingIsHeardAndStopSilencesIt() {
    if (SinkRecorder::SinkName().isEmpty())
        QSKIP("no private sound server (run under scripts/test-env)");
    Fixture f;
    QVERIFY(f.window.助手->count() > 0);
    SinkRecorder recorder;
    QVERIFY(recorder.Start());
    f.window.文本->setPlainText(Sentence.repeated(20));
    QTest::mouseClick(f.window.朗读, Qt::LeftButton);

    QVERIFY2(recorder.WaitForSteadyFlow(1.0, 15000), "no audio reached the sink");
    const qsizetype beforeStop = recorder.SampleCount();
    const double speechRms = recorder.Rms(beforeStop - SinkRecorder::Rate, beforeStop);
    QVERIFY2(speechRms > 0.02, qPrintable(QString::number(speechRms)));

    QTest::mouseClick(f.window.停止, Qt::LeftButton);
    const qsizetype atStop = recorder.SampleCount();
    QTest::qWait(1000);
    recorder.Stop();
    const qsizetype tail = recorder.EndOfSound(atStop) - atStop;
    QVERIFY2(tail < SinkRecorder::Rate / 5,
             qPrintable(QStringLiteral("sound went on %1 ms after stop")
                            .arg(tail * 1000 / SinkRecorder::Rate)));
}

void ReadingSoundTest::exportedWavHasTheFormatAndTheRateInForce() {
    Fixture f;
    f.window.文本->setPlainText(Sentence.repeated(3));
    f.window.速度->setValue(25); // nothing stored yet: the slider started at 1, the slowest
    const QString normal = f.dir.file(QStringLiteral("正常.wav"));
    const QString fast = f.dir.file(QStringLiteral("快速.wav"));
    f.exportTo(normal);
    f.window.速度->setValue(50);
    f.exportTo(fast);
    QCOMPARE(f.dialogs.boxes.size(), 2); // the two confirmations, no failure message

    const WavInfo wav = ReadWav(normal);
    QVERIFY(wav.opened);
    QCOMPARE(wav.rate, 22050);
    QCOMPARE(wav.channels, 1);
    // Plain or extensible WAV header (the latter is what a file that could grow into RF64
    // starts as), 16-bit PCM either way.
    QVERIFY((wav.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV ||
            (wav.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAVEX);
    QCOMPARE(wav.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
    QVERIFY(wav.seconds > 5.0);
    const WavInfo fastWav = ReadWav(fast);
    QVERIFY2(fastWav.seconds < wav.seconds * 0.7,
             qPrintable(QStringLiteral("%1 s at rate 8, %2 s at rate 0")
                            .arg(fastWav.seconds)
                            .arg(wav.seconds)));

    // Other tools read it as the same sound.
    const QString soxi = QStandardPaths::findExecutable(QStringLiteral("soxi"));
    if (!soxi.isEmpty()) {
        QProcess probe;
        probe.start(soxi, {QStringLiteral("-D"), normal});
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY(qAbs(probe.readAllStandardOutput().trimmed().toDouble() - wav.seconds) < 0.01);
    }
    // At rate 0 it sounds as long as the reference command line makes it.
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (!espeak.isEmpty()) {
        const QString reference = f.dir.file(QStringLiteral("reference.wav"));
        QProcess ref;
        ref.start(espeak, {QStringLiteral("-v"), QStringLiteral("cmn-latn-pinyin"),
                           QStringLiteral("-w"), reference, Sentence.repeated(3)});
        QVERIFY(ref.waitForFinished(30000));
        const double expected = ReadWav(reference).seconds;
        QVERIFY2(qAbs(wav.seconds - expected) < expected * 0.15,
                 qPrintable(QStringLiteral("%1 s, reference %2 s").arg(wav.seconds).arg(expected)));
    }
}

void ReadingSoundTest::cancelledExportLeavesNoFile() {
    Fixture f;
    // Long enough to take seconds to render even at a thousand times real time.
    f.window.文本->setPlainText(Sentence.repeated(4000));
    const QString path = f.dir.file(QStringLiteral("取消.wav"));
    bool sawProgress = false;
    QTimer::singleShot(800, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(top);
                progress && progress->isVisible()) {
                sawProgress = true;
                QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            }
        }
    });
    f.exportTo(path);
    QVERIFY(sawProgress);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files).filter(QStringLiteral("wav")),
             QStringList());
    QCOMPARE(f.dialogs.boxes.size(), 1); // cancelling is not a failure
}

void ReadingSoundTest::exportIntoAnUnwritablePlaceSaysSo() {
    Fixture f;
    f.window.文本->setPlainText(Sentence);
    // A regular file where a folder should be: no one, root included, can write below it.
    QFile blocker(f.dir.file(QStringLiteral("不是文件夹")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = blocker.fileName() + QStringLiteral("/声音.wav");
    f.exportTo(path);
    QCOMPARE(f.dialogs.boxes.size(), 2);
    QVERIFY(f.dialogs.boxes[1].text.contains(path));
    QCOMPARE(f.dialogs.boxes[1].flags, 0x30u);
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(ReadingSoundTest)
#include "test_reading_sound.moc"
