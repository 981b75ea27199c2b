// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

ProcessRun RunProcess(const QString &program, const QStringList &arguments,
                      const ProcessOptions &options) {
    ProcessRun run;
    QProcess process;
    process.setProcessEnvironment(options.environment);
    if (!options.workingDirectory.isEmpty())
        process.setWorkingDirectory(options.workingDirectory);
    if (options.mergeErrors)
        process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    // If the program cannot start, run is returned with started false and its other fields left at
    // their defaults.
    run.started = process.waitForStarted(options.timeoutMs);
    if (!run.started)
        return run;
    process.write(options.input);
    // Closing the write channel lets a child that reads standard input see its end instead of
    // waiting forever.
    process.closeWriteChannel();
    // qWaitFor processes this process's events while it waits, which waitForFinished does not.
    if (options.keepEventsFlowing)
        run.finished = QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; },
                                       options.timeoutMs);
    else
        run.finished = process.waitForFinished(options.timeoutMs);
    run.elapsedMs = clock.elapsed();
    // A child that overran is killed and given up to 5 s to end, so it does not outlive the test.
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    // exitCode is set only for a normal exit within the time limit. A crash or timeout leaves
    // ProcessRun's default.
    if (run.finished && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    if (!options.mergeErrors)
        run.errors = process.readAllStandardError();
    return run;
}

void EndProcess(QProcess &process, int graceMs) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(graceMs))
        process.kill();
    // With a slow child, the whole call can wait up to twice graceMs.
    process.waitForFinished(graceMs);
}

bool IsChildRun(const char *variable) {
    return qEnvironmentVariableIsSet(variable);
}

// Runs this same test program again with only the current test function (or function:row), with
// `variable` set to 1 so that IsChildRun is true in the child. Its result is read from the child's
// merged output.
ChildTest RunThisTestInChild(const char *variable, QProcessEnvironment environment, int timeoutMs) {
    environment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    QString argument = function;
    if (QTest::currentDataTag())
        argument += u':' + QString::fromUtf8(QTest::currentDataTag());
    ProcessOptions options;
    options.environment = environment;
    options.timeoutMs = timeoutMs;
    options.mergeErrors = true;
    const ProcessRun run = RunProcess(QCoreApplication::applicationFilePath(), {argument}, options);

    ChildTest child;
    child.output = run.Output();
    if (!run.finished)
        child.output.prepend(QStringLiteral("the child did not end in time:\n"));
    // Without a successful run, the outcome stays at ChildTest's default, and the output explains
    // the failure.
    if (!run.Succeeded())
        return child;
    // The line of this function and row alone: "PASS   : SomeTest::function(row)".
    const QString name =
        QStringLiteral("::%1(%2)").arg(function, QString::fromUtf8(QTest::currentDataTag()));
    // Only PASS and SKIP lines for this function and row change the outcome. For "SKIP   :
    // T::f(row) no data", the reason becomes "no data". With no data tag, the name searched for
    // ends in "()".
    for (const QString &line : child.output.split(u'\n')) {
        const qsizetype at = line.indexOf(name);
        if (at < 0)
            continue;
        if (line.startsWith(QStringLiteral("PASS   :"))) {
            child.outcome = ChildOutcome::Passed;
        } else if (line.startsWith(QStringLiteral("SKIP   :"))) {
            child.outcome = ChildOutcome::Skipped;
            child.skipReason = line.mid(at + name.size()).trimmed();
        }
    }
    return child;
}

void VerifyChildTest(const ChildTest &child) {
    // A skip in the child becomes a skip here. Any other outcome that is not a pass fails with the
    // child's whole output.
    if (child.outcome == ChildOutcome::Skipped)
        QSKIP(qPrintable(QStringLiteral("in the child process: ") + child.skipReason));
    QVERIFY2(child.outcome == ChildOutcome::Passed, qPrintable(child.output));
}
