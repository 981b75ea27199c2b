// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the main window first mapped on screen, against two bare Qt windows started
// the same way: an empty one, and one with a label and a text box showing Chinese text,
// which loads the font database as our window must (the toolkit's floor for it). The three
// take turns in a rotating order, so a busy machine slows them alike; against the window with
// text, each round gives a ratio and the figure is their median.
// All three start as on a desktop, with a session bus of their own to find: without one,
// libdbus would try to launch a bus, and the figure would measure that.
// Needs an X server: run it under scripts/test-env.
#include "BenchReport.h"
#include "support/PrivateBus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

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

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    if (!PrivateBus::Available()) {
        std::fprintf(stderr, "needs dbus-daemon for the probes' session bus\n");
        return 1;
    }
    PrivateBus bus;
    const QString address = bus.StartUnwatched();
    if (address.isEmpty()) {
        std::fprintf(stderr, "the private session bus did not start\n");
        return 1;
    }
    // The probes inherit it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

    const QString folder = QCoreApplication::applicationDirPath();
    const QStringList probes{folder + QStringLiteral("/probe_empty_window"),
                             folder + QStringLiteral("/probe_text_window"),
                             folder + QStringLiteral("/probe_main_window")};
    constexpr int Rounds = 11;
    std::vector<double> times[3];
    AlternatingRounds againstText;
    for (const QString &probe : probes)
        TimeToMapped(probe); // warm the file cache for all
    for (int round = 0; round < Rounds; ++round) {
        double thisRound[3] = {};
        for (int turn = 0; turn < 3; ++turn) {
            const int which = (round + turn) % 3;
            const double ms = TimeToMapped(probes[which]);
            if (ms < 0) {
                std::fprintf(stderr, "a probe did not map its window (is there an X server?)\n");
                return 1;
            }
            times[which].push_back(ms);
            thisRound[which] = ms;
        }
        againstText.Add(thisRound[2], thisRound[1]);
    }
    const double emptyMs = MedianOf(times[0]);
    const double programMs = MedianOf(times[2]);
    const double emptyRatio = programMs / emptyMs;
    const bool emptyMet = emptyRatio <= 1.5;
    const bool textMet = againstText.Ratio() <= 1.25;
    std::printf("start-up to window mapped, %d rounds, each probe in turn, on a private session "
                "bus\n",
                Rounds);
    std::printf("%-44s %10s %10s %8s %8s\n", "", "figure", "anchor", "ratio", "goal");
    std::printf("%-44s %8.1fms %8.1fms %8.2f %8s  %s\n", "main window vs empty Qt window",
                programMs, emptyMs, emptyRatio, "<=1.5", emptyMet ? "PASS" : "FAIL");
    std::printf("%-44s %8.1fms %8.1fms %8.2f %8s  %s\n",
                "main window vs Qt window with Chinese text", againstText.Ours(),
                againstText.Anchor(), againstText.Ratio(), "<=1.25", textMet ? "PASS" : "FAIL");
    std::printf("%-44s ratio of each round: median %.2f, lowest %.2f, highest %.2f\n", "",
                againstText.Ratio(), againstText.Lowest(), againstText.Highest());
    ReportFigure("start-up to main window mapped", programMs, "ms", "empty Qt window", emptyMs,
                 "ratio <= 1.5", emptyMet);
    ReportRounds("start-up to main window mapped", againstText, "ms",
                 "Qt window with Chinese label and text box", "median ratio <= 1.25", textMet);
    return emptyMet && textMet ? 0 : 1;
}
