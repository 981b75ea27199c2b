// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the text backup's value format on a long novel's worth of text, and of a
// whole store and restore through the INI file.

#include "BenchReport.h"
#include "platform/Paths.h"
#include "text/TextBackup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <malloc.h>

namespace {

constexpr qsizetype kInputSize = 20 * 1024 * 1024;

// Mostly two-byte Chinese codes (three-digit numerals) with some ASCII, as in a Chinese
// text with punctuation and line breaks.
QByteArray SampleText(qsizetype size) {
    QRandomGenerator random(42);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(8) == 0 ? random.bounded(10, 128) : random.bounded(161, 255));
    return bytes;
}

void EncodeTextBackup20MB(benchmark::State &state) {
    const QByteArray text = SampleText(kInputSize);
    for (auto _ : state) {
        QByteArray value = EncodeTextBackup(text);
        benchmark::DoNotOptimize(value.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(EncodeTextBackup20MB)->Unit(benchmark::kMillisecond);

void DecodeTextBackup20MB(benchmark::State &state) {
    // About 20 MB of value, the backup of a text a quarter that size.
    const QByteArray value = EncodeTextBackup(SampleText(kInputSize * 10 / 36)).left(kInputSize);
    for (auto _ : state) {
        QByteArray text = DecodeTextBackup(value);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * value.size());
}
BENCHMARK(DecodeTextBackup20MB)->Unit(benchmark::kMillisecond);

// A store and a restore through qvt.ini, as at a reading start and a restore command;
// the file is written to disk (fsync) each time.
void SaveAndLoadTextBackup(benchmark::State &state) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("encounter"));
    const Paths paths(ExecutableFolder(), dir.path());
    QString text;
    const QString sample = QStringLiteral("朗读助手，Tovik 1.2\r\n");
    while (text.size() < state.range(0))
        text.append(sample);
    // The box keeps a line break as one character, and so does a restored backup.
    const QString restored = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (auto _ : state) {
        if (!SaveTextBackupInBackground(paths.TextBackupFile(), text).result() ||
            LoadTextBackupInBackground(paths.TextBackupFile()).result() != restored) {
            state.SkipWithError("the backup did not round-trip");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(SaveAndLoadTextBackup)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.5);

// Best of several runs, in MB/s.
template <typename Work> double MegabytesPerSecond(qsizetype bytes, Work work) {
    double best = 0;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::max(best, bytes / 1e6 / (clock.nsecsElapsed() / 1e9));
    }
    return best;
}

// The summary rows: each conversion against copying the same bytes, the speed no loop
// over them can beat; the goal itself is absolute.
bool ReportThroughput() {
    const QByteArray text = SampleText(kInputSize);
    const QByteArray value = EncodeTextBackup(SampleText(kInputSize * 10 / 36)).left(kInputSize);
    QByteArray copy(kInputSize, Qt::Uninitialized);
    const double copying = MegabytesPerSecond(kInputSize, [&] {
        std::memcpy(copy.data(), text.constData(), size_t(kInputSize));
        benchmark::DoNotOptimize(copy.data());
    });
    const double encoding = MegabytesPerSecond(text.size(), [&] {
        QByteArray encoded = EncodeTextBackup(text);
        benchmark::DoNotOptimize(encoded.data());
    });
    const double decoding = MegabytesPerSecond(value.size(), [&] {
        QByteArray decoded = DecodeTextBackup(value);
        benchmark::DoNotOptimize(decoded.data());
    });
    ReportFigure("EncodeTextBackup, 20 MB", encoding, "MB/s", "memcpy", copying, ">= 200 MB/s",
                 encoding >= 200);
    ReportFigure("DecodeTextBackup, 20 MB", decoding, "MB/s", "memcpy", copying, ">= 200 MB/s",
                 decoding >= 200);
    return encoding >= 200 && decoding >= 200;
}

} // namespace

int main(int argc, char **argv) {
    // glibc hands buffers of this size back to the kernel when they are freed, so every
    // iteration would pay for faulting tens of megabytes in afresh; on a virtual machine
    // that costs more than the work being measured. Kept on the heap, the figures show
    // the code itself. Run with --fresh-memory to see the cost with the default allocator.
    bool freshMemory = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fresh-memory") == 0) {
            freshMemory = true;
            std::memmove(argv + i, argv + i + 1, sizeof(char *) * size_t(argc - i));
            --argc;
            break;
        }
    }
    if (!freshMemory) {
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return ReportThroughput() ? 0 : 1;
}
