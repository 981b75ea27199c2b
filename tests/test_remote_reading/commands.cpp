// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_remote_reading/RemoteReadingTest.h"

// Runs the whole chain through the command line: the clipboard is read while the command returns
// at once, then pause, resume and stop, with each state checked on the bus and in the sound.
void RemoteReadingTest::commandsReachTheRunningProgram() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY2(waitForService(), "the program did not offer its service");
    QCOMPARE(state(), QStringLiteral("idle"));
    SinkRecorder recorder;
    QVERIFY(recorder.Start());

    QGuiApplication::clipboard()->setText(Text.repeated(10), QClipboard::Clipboard);
    qint64 took = 0;
    // The command must return within 5 s even though reading ten copies of Text goes on much
    // longer.
    QCOMPARE(command(copy, QStringLiteral("--read-clipboard"), &took), 0);
    QVERIFY2(took < 5000, qPrintable(QString::number(took)));
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
    QVERIFY2(recorder.WaitForSteadyFlow(1.0, 20000), "no audio reached the sink");
    const qsizetype heard = recorder.SampleCount();
    // The last second of samples must be loud enough to be speech rather than silence.
    QVERIFY(recorder.Rms(heard - SinkRecorder::Rate, heard) > 0.02);

    bus_.Seen(); // what came before
    QCOMPARE(command(copy, QStringLiteral("--pause")), 0);
    QTRY_COMPARE(state(), QStringLiteral("paused"));
    // A client that follows the state hears of the change without asking.
    QString seen;
    // Each retry appends to `seen`, so a signal reported by an earlier poll is not lost when a
    // later poll is the one that ends the wait.
    QTRY_VERIFY((seen += bus_.Seen()).contains(QStringLiteral("member=PropertiesChanged")));
    QVERIFY2(seen.contains(QStringLiteral("string \"paused\"")), qPrintable(seen.right(2000)));
    const qsizetype atPause = recorder.SampleCount();
    QVERIFY(recorder.WaitForRecorded(atPause, 1.0));
    const qsizetype later = recorder.SampleCount();
    // The first four tenths of a second after the pause are skipped to let sound that was already
    // queued play out; from there up to at least a second later, the level must be near silence.
    QVERIFY(recorder.Rms(atPause + SinkRecorder::Rate * 4 / 10, later) < 0.003);

    // A second --pause resumes rather than pausing again.
    QCOMPARE(command(copy, QStringLiteral("--pause")), 0);
    QTRY_COMPARE(state(), QStringLiteral("reading"));
    QCOMPARE(command(copy, QStringLiteral("--stop")), 0);
    QTRY_COMPARE(state(), QStringLiteral("idle"));
    recorder.Stop();
}

void RemoteReadingTest::theSelectionOfAnotherProgramIsRead() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY(waitForService());
    // Only the selection holds a text: reading it must not fall back to the empty clipboard.
    QGuiApplication::clipboard()->setText(Text, QClipboard::Selection);
    // The command's event loop keeps running, so the program can fetch the selection that this
    // test owns.
    QCOMPARE(command(copy, QStringLiteral("--read-selection")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
}

void RemoteReadingTest::aTextIsReadAloneWithoutTheOpeningAndClosingSentences() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY(waitForService());
    QDBusMessage call = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("ReadText"));
    // About a second and a half of speech; the opening and closing sentences would add some
    // nine seconds more.
    call << QStringLiteral("你好，世界。");
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(QDBusConnection::sessionBus().call(call, QDBus::Block, 5000).type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("idle"), 30000);
    // About 1.5 s of speech plus start-up stays under 6 s; with nine more seconds of opening and
    // closing sentences, the reading would take far longer.
    QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
}

void RemoteReadingTest::aReadRequestStartsTheProgramWhenNoneRuns() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
    QGuiApplication::clipboard()->setText(Text, QClipboard::Clipboard);
    // With no program running, this start itself must become the service owner, which the PID
    // comparison below checks.
    QProcess *program = start(copy, {QStringLiteral("--read-clipboard")});
    QVERIFY2(waitForService(), "no program was started");
    QCOMPARE(serviceOwnerPid(), uint(program->processId()));
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
}

// With no program running, neither command may start one; each must still end with 0 within 5 s.
void RemoteReadingTest::pauseAndStopStartNothing() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    for (const QString &option : {QStringLiteral("--pause"), QStringLiteral("--stop")}) {
        qint64 took = 0;
        QCOMPARE(command(copy, option, &took), 0);
        QVERIFY2(took < 5000, qPrintable(QString::number(took)));
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
    }
}

void RemoteReadingTest::nothingToReadSaysSo() {
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        QSKIP("xwininfo is not installed");
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY(waitForService());
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    qint64 took = 0;
    QCOMPARE(command(copy, QStringLiteral("--read-clipboard"), &took), 0);
    // The client is not kept waiting while the box is open.
    QVERIFY2(took < 5000, qPrintable(QString::number(took)));
    auto windowNames = [] {
        ProcessOptions options;
        options.timeoutMs = 5000;
        return RunProcess(QStringLiteral("xwininfo"),
                          {QStringLiteral("-root"), QStringLiteral("-tree")}, options)
            .Output();
    };
    // The box of an empty text box's reading: titled "QVt".
    const QString boxTitle = QStringLiteral("\"QVt\"");
    // Polls the X window tree for up to 10 s until a window with that title exists.
    QTRY_VERIFY_WITH_TIMEOUT(windowNames().contains(boxTitle), 10000);
    QCOMPARE(state(), QStringLiteral("idle"));

    // Asked again and again while the box is open (a key held down): no second box, and the
    // memory the requests took is given back.
    QProcess *program = programs_.constLast();
    const qint64 before = ResidentKilobytes(program->processId());
    QDBusMessage call = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("ReadSelection"));
    // Each call blocks until it is answered, so the 300 requests reach the program one after
    // another while the box stays open.
    for (int request = 0; request < 300; ++request)
        QCOMPARE(QDBusConnection::sessionBus().call(call, QDBus::Block, 5000).type(),
                 QDBusMessage::ReplyMessage);
    // Answered in order: once the state is, every request before it has been carried out.
    QCOMPARE(state(), QStringLiteral("idle"));
    // Gives a box that opens late half a second to appear before the windows are counted.
    QTest::qWait(500);
    QCOMPARE(windowNames().count(boxTitle), 1);
    const qint64 after = ResidentKilobytes(program->processId());
    // Resident memory may grow by less than 5 MB, that is 5 × 1024 kB.
    QVERIFY2(after - before < 5 * 1024,
             qPrintable(QStringLiteral("%1 kB, then %2 kB").arg(before).arg(after)));
}

void RemoteReadingTest::unknownOptionsAreRefused() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    // 2 is the exit code for an unknown option, 0 for --help; neither command may leave the
    // service registered.
    QCOMPARE(command(copy, QStringLiteral("--read-everything")), 2);
    QCOMPARE(command(copy, QStringLiteral("--help")), 0);
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
}
