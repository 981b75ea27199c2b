// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the main window first mapped on screen, against two bare Qt windows started
// the same way: an empty one, and one with a label and a text box showing Chinese text,
// which loads the font database as our window must (the toolkit's floor for it). The three
// take turns in a rotating order, so a busy machine slows them alike.
// Needs an X server: run it under scripts/test-env.
#include "BenchReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds from starting the process to its "mapped" line; negative on failure.
double TimeToMapped(const QString &program) {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    probe.start(program, {});
    while (probe.state() != QProcess::NotRunning || probe.bytesAvailable() > 0) {
        if (probe.canReadLine() && probe.readLine().startsWith("mapped"))
            break;
        if (!probe.waitForReadyRead(10000) && probe.state() == QProcess::NotRunning &&
            !probe.canReadLine())
            return -1.0;
    }
    const double elapsed = clock.nsecsElapsed() / 1e6;
    probe.waitForFinished(5000);
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    const QStringList probes{folder + QStringLiteral("/probe_empty_window"),
                             folder + QStringLiteral("/probe_text_window"),
                             folder + QStringLiteral("/probe_main_window")};
    constexpr int Rounds = 11;
    std::vector<double> times[3];
    for (const QString &probe : probes)
        TimeToMapped(probe); // warm the file cache for all
    for (int round = 0; round < Rounds; ++round) {
        for (int turn = 0; turn < 3; ++turn) {
            const int which = (round + turn) % 3;
            const double ms = TimeToMapped(probes[which]);
            if (ms < 0) {
                std::fprintf(stderr, "a probe did not map its window (is there an X server?)\n");
                return 1;
            }
            times[which].push_back(ms);
        }
    }
    const double emptyMs = Median(times[0]);
    const double textMs = Median(times[1]);
    const double programMs = Median(times[2]);
    const double emptyRatio = programMs / emptyMs;
    const double textRatio = programMs / textMs;
    const bool emptyMet = emptyRatio <= 1.5;
    const bool textMet = textRatio <= 1.15;
    std::printf("%-44s %10s %10s %8s %8s\n", "start-up to window mapped (median of 11)", "figure",
                "anchor", "ratio", "goal");
    std::printf("%-44s %8.1fms %8.1fms %8.2f %8s  %s\n", "main window vs empty Qt window",
                programMs, emptyMs, emptyRatio, "<=1.5", emptyMet ? "PASS" : "FAIL");
    std::printf("%-44s %8.1fms %8.1fms %8.2f %8s  %s\n",
                "main window vs Qt window with Chinese text", programMs, textMs, textRatio,
                "<=1.15", textMet ? "PASS" : "FAIL");
    ReportFigure("start-up to main window mapped", programMs, "ms", "empty Qt window", emptyMs,
                 "ratio <= 1.5", emptyMet);
    ReportFigure("start-up to main window mapped", programMs, "ms",
                 "Qt window with Chinese label and text box", textMs, "ratio <= 1.15", textMet);
    return emptyMet && textMet ? 0 : 1;
}
