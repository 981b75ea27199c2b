// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_faults/FaultsTest.h"

// ---- ended from outside ----

void FaultsTest::terminationSignalEndsTheWindowAsACloseDoes_data() {
    // Two rows: SIGTERM comes while an export is writing, or while a reading is under way.
    QTest::addColumn<bool>("exporting");
    QTest::newRow("during an export") << true;
    QTest::newRow("during a reading") << false;
}

void FaultsTest::terminationSignalEndsTheWindowAsACloseDoes() {
    QFETCH(bool, exporting);
    // Outside the child only the rerun's outcome counts; inside it InChild() holds and the body
    // below runs.
    if (!InChild()) {
        // The signal's handler stays with the process: a child of its own takes it.
        VerifyInChild(QProcessEnvironment::systemEnvironment(), 120000);
        return;
    }
    // With deleteOnClose the window deletes itself once closed, so f.window turns null, which is
    // what the wait below looks for.
    RealEngineWindow f({.open = false, .show = true, .deleteOnClose = true});
    f.Open();
    CloseOnTerminationSignal(*f.window);
    // 800 repeats of the sentence make a text long enough that the export or the reading is still
    // going when the signal comes, after 800 ms or after 500 ms.
    const QString text = Sentence.repeated(800);
    f.window->Controls().文本->setPlainText(text);
    const QString path = f.dir.file(QStringLiteral("导出.wav"));
    // Bytes put there in advance: after the interrupted export the file must still hold exactly
    // these.
    WriteBytes(path, "earlier export");

    QElapsedTimer sinceSignal;
    // The timer starts at the moment of the kill, so closeMs counts from the signal to the
    // window's deletion.
    const auto terminate = [&sinceSignal] {
        sinceSignal.start();
        ::kill(::getpid(), SIGTERM);
    };
    if (exporting) {
        // Sent from within the export's wait, once it has started writing.
        QTimer::singleShot(800, f.window, terminate);
        f.ExportSound(path);
    } else {
        QTest::mouseClick(f.window->Controls().朗读, Qt::LeftButton);
        QTest::qWait(500);
        terminate();
    }
    // Up to ten seconds for the window to be closed and deleted.
    QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull(), 10000);
    const qint64 closeMs = sinceSignal.elapsed();
    // As a close by the user: the fade (two seconds), then the window is gone.
    QVERIFY2(closeMs < 5000, qPrintable(QString::number(closeMs)));
    QVERIFY(f.dialogs.boxes.size() == (exporting ? 1 : 0)); // the export's confirmation only
    QCOMPARE(ReadBytes(path), QByteArray("earlier export"));
    // Only the earlier file may start with 导出: no partly written export is left beside it.
    const QStringList exports =
        QDir(f.dir.path()).entryList({QStringLiteral("导出*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(exports, QStringList{QStringLiteral("导出.wav")});
    // The reading's backup of the text has landed; no render helper is left.
    if (!exporting)
        QCOMPARE(LoadTextBackupAndWait(f.dir.paths), text);
    // waitpid(-1, WNOHANG) fails with ECHILD only when this process has no child left at all, so
    // any helper process still alive keeps the check false.
    QTRY_VERIFY_WITH_TIMEOUT(::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD, 5000);
}

void FaultsTest::terminationSignalEndsTheProgramNormally() {
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("tovik"));
    // The built program is copied alone into a temporary folder, with an encounter folder beside
    // it for the backup.
    QVERIFY(QFile::copy(QStringLiteral(TOVIK_PROGRAM), program));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("encounter")));
    // This backup is compared byte for byte at the end: neither the start nor the SIGTERM may
    // rewrite it.
    const QByteArray backup = BackupFile(Sentence);
    WriteBytes(folder.filePath(BackupPath), backup);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Turns on the startup log category, so that "main window shown" appears on standard error.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("tovik.startup.info=true"));
    // The session bus is pointed at a socket that is never created in the temporary folder.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("no-bus")));
    run.setProcessEnvironment(environment);
    run.setStandardOutputFile(QProcess::nullDevice());
    run.start(program, {});
    QVERIFY(run.waitForStarted(10000));
    QString log;
    // Standard error is gathered on every poll until the line shows up, for up to 60 seconds.
    const bool shown = QTest::qWaitFor(
        [&] {
            log += QString::fromUtf8(run.readAllStandardError());
            return log.contains(QStringLiteral("main window shown"));
        },
        60000);
    QVERIFY2(shown, qPrintable(log));
    QTest::qWait(300);
    run.terminate(); // SIGTERM
    const bool ended = run.waitForFinished(10000);
    // A program still running after ten seconds is ended here, before the failing check, so that
    // it is not left behind.
    if (!ended)
        EndProcess(run);
    QVERIFY(ended);
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    // A normal exit with code 0: the signal led to an orderly end, not a death by the signal.
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(ReadBytes(folder.filePath(BackupPath)), backup);
}
