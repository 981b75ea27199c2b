// Start-up to the main window first mapped on screen, against a bare Qt window started
// the same way, alternating the two so a busy machine slows both alike.
// Needs an X server: run it under scripts/test-env.
#include "BenchReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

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
    const QString empty = folder + QStringLiteral("/probe_empty_window");
    const QString program = folder + QStringLiteral("/probe_main_window");
    constexpr int Rounds = 11;
    std::vector<double> emptyTimes, programTimes;
    TimeToMapped(empty); // warm the file cache for both
    TimeToMapped(program);
    for (int round = 0; round < Rounds; ++round) {
        const bool emptyFirst = round % 2 == 0;
        const double a = TimeToMapped(emptyFirst ? empty : program);
        const double b = TimeToMapped(emptyFirst ? program : empty);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a probe did not map its window (is there an X server?)\n");
            return 1;
        }
        emptyTimes.push_back(emptyFirst ? a : b);
        programTimes.push_back(emptyFirst ? b : a);
    }
    const double emptyMs = Median(emptyTimes);
    const double programMs = Median(programTimes);
    const double ratio = programMs / emptyMs;
    std::printf("%-44s %10s %10s %8s %8s\n", "start-up to window mapped (median of 11)", "figure",
                "anchor", "ratio", "goal");
    std::printf("%-44s %8.1fms %8.1fms %8.2f %8s  %s\n", "main window vs empty Qt window",
                programMs, emptyMs, ratio, "<=1.5", ratio <= 1.5 ? "PASS" : "FAIL");
    ReportFigure("start-up to main window mapped", programMs, "ms", "empty Qt window", emptyMs,
                 "ratio <= 1.5", ratio <= 1.5);
    return ratio <= 1.5 ? 0 : 1;
}
