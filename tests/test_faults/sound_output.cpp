// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_faults/FaultsTest.h"

// ---- sound ----

void FaultsTest::readingWithoutAnySoundOutput_data() {
    QTest::addColumn<bool>("emptyAlsaConfiguration");
    // ALSA knows no device at all, not even a sound server plugin.
    QTest::newRow("empty ALSA configuration") << true;
    // The system's configuration, but no sound server runs and the machine has no card.
    QTest::newRow("no sound server and no card") << false;
}

void FaultsTest::readingWithoutAnySoundOutput() {
    QFETCH(bool, emptyAlsaConfiguration);
    if (!emptyAlsaConfiguration && QFileInfo::exists(QStringLiteral("/proc/asound/card0")))
        QSKIP("this machine has a sound card, which ALSA would play to");
    if (!InChild()) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QStringLiteral("unix:") + folder.filePath(QStringLiteral("none")));
        if (emptyAlsaConfiguration) {
            const QString config = folder.filePath(QStringLiteral("alsa.conf"));
            WriteBytes(config, QByteArray());
            environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), config);
        }
        VerifyInChild(environment, 120000);
        return;
    }

    RealEngineWindow f(ShownLater);
    f.facilities.mixers = Mixers::CreateAlsaSource(); // the real mixer, which cannot open either
    ScriptedDialogs &dialogs = f.dialogs;
    auto *engine = dynamic_cast<EspeakSynth *>(f.speech.get());
    QVERIFY(engine);
    {
        MainWindow &window = f.Open();
        // A first start leaves the mixer alone, so nothing is said yet.
        QVERIFY(dialogs.boxes.isEmpty());
        QVERIFY(window.Controls().助手->count() > 0);
        const QString text = Sentence.repeated(20);
        window.Controls().文本->setPlainText(text);

        for (int reading = 0; reading < 2; ++reading) {
            const int outputs = f.sound.Made();
            const qint64 clickMs = TimedClick(window.Controls().朗读);
            QVERIFY2(clickMs < 500, qPrintable(QString::number(clickMs)));
            // The reading gives up on the device instead of waiting for it, says why the
            // first time, and leaves the buttons ready for the next try.
            QTRY_VERIFY_WITH_TIMEOUT(window.Controls().朗读->isEnabled(), 5000);
            QVERIFY(!window.Controls().停止->isEnabled());
            QCOMPARE(window.Controls().标签1->text(), QStringLiteral("朗读已终止！"));
            QTRY_VERIFY_WITH_TIMEOUT(f.sound.Made() > outputs && f.sound.Over(), 5000);
            QVERIFY(!f.sound.FirstWrite().has_value());
            QVERIFY(TicksDuring(300) > 5);
            QCOMPARE(dialogs.boxes.size(), 1);
            QCOMPARE(dialogs.boxes.first().text, NoSoundOutputText);
            QCOMPARE(dialogs.boxes.first().icon, MessageBoxes::Icon::Warning);
            QVERIFY(!dialogs.boxes.first().yesNo);
        }

        // An export needs no sound device.
        const QString wav = f.dir.file(QStringLiteral("导出.wav"));
        window.Controls().文本->setPlainText(Sentence.repeated(3));
        f.ExportSound(wav);
        QCOMPARE(dialogs.boxes.size(), 2); // the confirmation, and no failure
        const double seconds = ReadSoundInfo(wav).Seconds();
        QVERIFY2(seconds > 5, qPrintable(QString::number(seconds)));
        QCOMPARE(window.Controls().文本->toPlainText(), Sentence.repeated(3));
    }
}

void FaultsTest::soundServerGoingAwayDuringAReading_data() {
    QTest::addColumn<bool>("killed");
    QTest::newRow("server quits") << false;
    QTest::newRow("server killed") << true;
}

void FaultsTest::soundServerGoingAwayDuringAReading() {
    QFETCH(bool, killed);
    if (!InChild()) {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            QSKIP("PulseAudio is not installed");
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") +
                                                               runtime.path() +
                                                               QStringLiteral("/pulse/native"));
        const ChildTest child = RunThisTestInChild(ChildVariable, environment, 120000);
        EndLeftoverServer(runtime.path(), environment);
        VerifyChildTest(child);
        return;
    }

    PrivateServer server;
    if (!server.Start())
        QSKIP("a private PulseAudio server does not start here");
    RealEngineWindow f(ShownLater);
    ScriptedDialogs &dialogs = f.dialogs;
    auto *engine = dynamic_cast<EspeakSynth *>(f.speech.get());
    QVERIFY(engine);
    {
        MainWindow &window = f.Open();
        const QString text = Sentence.repeated(40);
        window.Controls().文本->setPlainText(text);
        QTest::mouseClick(window.Controls().朗读, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(f.sound.FirstWrite().has_value(), 20000);
        // The server plays the reading when it goes away.
        QTRY_VERIFY_WITH_TIMEOUT(server.Playing(), 20000);

        if (killed)
            server.Kill();
        else
            QVERIFY(server.Exit());
        QVERIFY(server.WaitGone(5000));
        // The window keeps answering while the reading runs into the missing server.
        const int ticks = TicksDuring(1000);
        QVERIFY2(ticks > 20, qPrintable(QString::number(ticks)));
        qint64 clickMs = TimedClick(window.Controls().停止);
        QVERIFY2(clickMs < 500, qPrintable(QString::number(clickMs)));
        QTRY_VERIFY_WITH_TIMEOUT(f.sound.Over(), 3000);
        QVERIFY(window.Controls().朗读->isEnabled());

        // The next reading, without a server: it gives up and leaves the window alone.
        const int outputs = f.sound.Made();
        clickMs = TimedClick(window.Controls().朗读);
        QVERIFY2(clickMs < 500, qPrintable(QString::number(clickMs)));
        QVERIFY(TicksDuring(500) > 10);
        QTRY_VERIFY_WITH_TIMEOUT(f.sound.Made() > outputs && f.sound.Over(), 5000);
        QVERIFY(!f.sound.FirstWrite().has_value());
        QTest::mouseClick(window.Controls().停止, Qt::LeftButton);

        // With a server back, the reading is heard again.
        PrivateServer again;
        QVERIFY(again.Start());
        QTest::mouseClick(window.Controls().朗读, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(f.sound.FirstWrite().has_value(), 10000);
        QTest::mouseClick(window.Controls().停止, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(f.sound.Over(), 3000);

        QCOMPARE(window.Controls().文本->toPlainText(), text);
        // Told once that there was no sound output, however often it happened.
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes.first().text, NoSoundOutputText);
    }
}
