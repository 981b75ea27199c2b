// SPDX-License-Identifier: GPL-3.0-or-later
// Long use on the real engine and the real sound server: hundreds of readings started
// and stopped, exports of a minute of speech, skin changes and slider steps. Nothing may
// crash, and the resident memory must stop growing once the first cycles have warmed
// everything up. The figures are printed.
#include "app/MainWindow.h"
#include "engine/SpeechSynth.h"
#include "platform/Mixer.h"
#include "settings/SettingsWindow.h"
#include "support/SinkRecorder.h"
#include "support/SoundFile.h"
#include "support/TestWindow.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <unistd.h>

namespace {

const QString Sentence =
    QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。");

// Resident memory in MiB.
double ResidentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * sysconf(_SC_PAGESIZE) / 1048576.0 : 0;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longUseKeepsWorkingAndMemoryFlat();
};

void SoakTest::longUseKeepsWorkingAndMemoryFlat() {
    if (SinkRecorder::SinkName().isEmpty())
        QSKIP("needs the sound server of scripts/test-env");
    RealEngineWindow session({.open = false, .show = true});
    session.facilities.mixers = Mixers::CreateAlsaSource(); // the real mixer
    ScriptedDialogs &dialogs = session.dialogs;
    MainWindow *window = &session.Open();
    window->Controls().速度->setValue(25);
    window->Controls().文本->setPlainText(Sentence.repeated(50));

    auto readAndStop = [&](int cycles) {
        for (int cycle = 0; cycle < cycles; ++cycle) {
            QTest::mouseClick(window->Controls().朗读, Qt::LeftButton);
            // Time passes on purpose: the reading runs for a moment before it is stopped, now
            // and then long enough to be heard.
            QTest::qWait(cycle % 10 == 0 ? 60 : 5);
            QTest::mouseClick(window->Controls().停止, Qt::LeftButton);
        }
    };

    // Warm-up: the first cycles load voices, fonts and the sound path.
    readAndStop(50);
    const double warm = ResidentMiB();

    readAndStop(450);
    QVERIFY(window->Controls().朗读->isEnabled());
    const double afterReadings = ResidentMiB();

    // A minute of speech is about 40 of these sentences at the normal rate.
    const QString minute = Sentence.repeated(40);
    window->Controls().文本->setPlainText(minute);
    const QString wav = session.dir.file(QStringLiteral("minute.wav"));
    for (int round = 0; round < 20; ++round) {
        session.ExportSound(wav);
        const double seconds = ReadSoundInfo(wav).Seconds();
        QVERIFY2(seconds > 40, qPrintable(QString::number(seconds)));
    }
    QCOMPARE(dialogs.boxes.size(), 20); // the questions, no failure
    const double afterExports = ResidentMiB();

    QTest::mouseClick(window->Controls().按钮4, Qt::LeftButton);
    QPointer<SettingsWindow> settings = OpenSettingsWindow();
    QVERIFY(settings);
    for (int change = 0; change < 200; ++change) {
        settings->组合框1->setCurrentIndex(change % 33);
        QTest::mouseClick(settings->按钮2, Qt::LeftButton);
    }
    const double afterSkins = ResidentMiB();

    for (int step = 0; step < 1000; ++step) {
        window->Controls().速度->setValue(1 + step % 50);
        settings->滑块条1->setValue(1 + (step * 7) % 101);
    }
    QTest::mouseClick(settings->按钮3, Qt::LeftButton);
    const double afterSliders = ResidentMiB();

    qInfo("resident memory (MiB): warm %.1f, after 450 readings %.1f, after 20 exports %.1f, "
          "after 200 skins %.1f, after 1000 slider steps %.1f",
          warm, afterReadings, afterExports, afterSkins, afterSliders);
    // Caches settle early; what keeps growing with use is a leak.
    QVERIFY2(afterReadings - warm < 4, "memory grew with the readings");
    QVERIFY2(afterSliders - afterExports < 8, "memory grew with skins and sliders");
    QVERIFY2(afterSliders - warm < 12, "memory grew over the session");
}

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
