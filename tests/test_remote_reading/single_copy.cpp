// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_remote_reading/RemoteReadingTest.h"

void RemoteReadingTest::aSecondStartBringsTheFirstForward() {
    // The second from a program folder of its own, as a portable copy is.
    ProgramCopy first;
    ProgramCopy second;
    QVERIFY(first.ok && second.ok);
    XFocus focus;
    QVERIFY(focus.IsOpen());
    QProcess *firstProgram = start(first);
    QVERIFY(waitForService());
    // Another window has the focus.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(focus.Pid(), QCoreApplication::applicationPid());

    QProcess *secondProgram = start(second);
    QVERIFY(QTest::qWaitFor([&] { return secondProgram->state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(secondProgram->exitStatus(), QProcess::NormalExit);
    QCOMPARE(secondProgram->exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(focus.Pid(), qint64(firstProgram->processId()), 5000);
    QCOMPARE(serviceOwnerPid(), uint(firstProgram->processId()));

    // The first killed: the bus lets its name go, and the next start takes it and reads alone.
    firstProgram->kill();
    QVERIFY(firstProgram->waitForFinished(5000));
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
    QProcess *thirdProgram = start(second);
    QVERIFY(waitForService());
    QCOMPARE(serviceOwnerPid(), uint(thirdProgram->processId()));
    QGuiApplication::clipboard()->setText(Text, QClipboard::Clipboard);
    QCOMPARE(command(first, QStringLiteral("--read-clipboard")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
    // The sound device is opened with the first samples, a moment after the reading has begun;
    // a program that answers quickly says "reading" before that.
    QTRY_VERIFY(SoundStreams() > 0);
    QCOMPARE(SoundStreams(), 1);
}
