// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How a program is run to its end.
struct ProcessOptions {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString workingDirectory;
    QByteArray input;         // written to its standard input, which is then closed
    int timeoutMs = 30000;    // killed when it has not ended by then
    bool mergeErrors = false; // its standard error goes into `output` too
    // The event loop runs meanwhile, for a program that asks this one for something (the
    // clipboard, a D-Bus answer); otherwise this process waits without handling events.
    bool keepEventsFlowing = false;
};

// What a program run to its end left behind.
struct ProcessRun {
    bool started = false;
    bool finished = false; // it ended on its own within the time allowed
    int exitCode = -1;     // -1 unless it exited normally
    QByteArray output;     // its standard output (and errors when merged)
    QByteArray errors;
    qint64 elapsedMs = 0;

    bool Succeeded() const { return finished && exitCode == 0; }
    QString Output() const { return QString::fromUtf8(output); }
    QString Errors() const { return QString::fromUtf8(errors); }
};

ProcessRun RunProcess(const QString &program, const QStringList &arguments = {},
                      const ProcessOptions &options = {});

// Ends a program left running in the background: asked to terminate, killed when it has not
// gone after `graceMs`.
void EndProcess(QProcess &process, int graceMs = 3000);

// ---- the current test function once more, in a child process of this test program ----
// For what must start from scratch (ALSA, eSpeak NG, a sound server of the test's own), or
// whose hang or crash must show up as a failure instead of taking the whole test down.

// True in a child that RunThisTestInChild started with `variable` set.
bool IsChildRun(const char *variable);

enum class ChildOutcome { Passed, Skipped, Failed };

struct ChildTest {
    ChildOutcome outcome = ChildOutcome::Failed;
    QString output;     // everything it printed, with a note when it did not end in time
    QString skipReason; // what its QSKIP said
};

// Runs the current test function, with its current data row, in a fresh process of this
// test program whose environment is `environment` with `variable` set.
ChildTest RunThisTestInChild(const char *variable, QProcessEnvironment environment, int timeoutMs);

// The child's outcome as this test's: its skip with its reason, a failure with its output.
void VerifyChildTest(const ChildTest &child);
