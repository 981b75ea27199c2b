// SPDX-License-Identifier: GPL-3.0-or-later
// How the speech engine holds up against the size of a text: the time from Speak to the first
// samples handed to the sound device, for a 1 KB and a 20 MB text (a long text must not start
// any later than a short one). The export's speed is measured by bench_export.
// Needs a sound device: run it under scripts/test-env.
#include "BenchReport.h"
#include "engine/AlsaSink.h"
#include "engine/EspeakSynth.h"
#include "support/BesideTest.h"
#include "support/EngineProbe.h"
#include "support/SoundOutputWatch.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QString Sentence =
    QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。");

// A text of at least `bytes` bytes in UTF-8.
QString TextOfSize(qsizetype bytes) {
    const qsizetype sentenceBytes = Sentence.toUtf8().size();
    return Sentence.repeated((bytes + sentenceBytes - 1) / sentenceBytes);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Milliseconds from Speak to the first samples at the device, which the engine reaches through
// `sound`; empty when none came.
std::optional<double> StartLatency(EspeakSynth &engine, const SoundOutputWatch &sound,
                                   const QString &text) {
    engine.Stop();
    WaitForEngine(engine);
    const int outputs = sound.Made();
    const Clock::time_point asked = Clock::now();
    engine.Speak(0, text);
    const Clock::time_point giveUp = asked + std::chrono::seconds(5);
    while (Clock::now() < giveUp) {
        if (const auto first = sound.Made() > outputs ? sound.FirstWrite() : std::nullopt) {
            engine.Stop();
            return std::chrono::duration<double, std::milli>(*first - asked).count();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    engine.Stop();
    return std::nullopt;
}

struct Row {
    const char *figure;
    double value;
    const char *goal;
    std::optional<bool> passed;
};

void Print(const std::vector<Row> &rows) {
    std::printf("%-44s %10s  %-8s %s\n", "figure", "value", "goal", "result");
    for (const Row &row : rows) {
        std::printf("%-44s %10.2f  %-8s %s\n", row.figure, row.value, row.goal,
                    !row.passed ? "" : (*row.passed ? "pass" : "FAIL"));
    }
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    SoundOutputWatch sound;
    EspeakSynth engine(RenderHelpersBesideTest(), ReadingTableBesideTest(),
                       SoundFileSink::WavDataLimit, sound.Wrap(AlsaSink::Source()));
    if (!engine.Prepare()) {
        std::printf("eSpeak NG is not usable here; nothing measured\n");
        return 1;
    }
    std::vector<Row> rows;
    bool allPassed = true;
    auto check = [&](const char *figure, double value, const char *goal, bool passed) {
        rows.push_back({figure, value, goal, passed});
        allPassed = allPassed && passed;
    };

    // (a) Start of speech against the length of the text. The two sizes take turns, each going
    // first every other round, so that neither the order nor a passing disturbance of the
    // machine favours one of them.
    const QString small = TextOfSize(1024);
    const QString large = TextOfSize(20 * 1024 * 1024);
    std::vector<double> smallMs;
    std::vector<double> largeMs;
    bool heard = true;
    for (int round = 0; round < 21 && heard; ++round) {
        std::optional<double> a;
        std::optional<double> b;
        if (round % 2 == 0) {
            a = StartLatency(engine, sound, small);
            b = StartLatency(engine, sound, large);
        } else {
            b = StartLatency(engine, sound, large);
            a = StartLatency(engine, sound, small);
        }
        heard = a && b;
        if (heard) {
            smallMs.push_back(*a);
            largeMs.push_back(*b);
        }
    }
    if (heard) {
        const double smallMedian = Median(smallMs);
        const double largeMedian = Median(largeMs);
        check("first sample, 1 KB text (ms, median of 21)", smallMedian, "< 150",
              smallMedian < 150);
        check("first sample, 20 MB text (ms, median of 21)", largeMedian, "< 150",
              largeMedian < 150);
        check("start ratio 20 MB / 1 KB", largeMedian / smallMedian, "<= 1.2",
              largeMedian <= smallMedian * 1.2);
        ReportFigure("Speak to first sample, 20 MB text", largeMedian, "ms", "same, 1 KB text",
                     smallMedian, "ratio <= 1.2, < 150 ms",
                     largeMedian <= smallMedian * 1.2 && largeMedian < 150 && smallMedian < 150);
    } else {
        std::printf("no sound device took samples (run under scripts/test-env); start of speech "
                    "not measured\n");
        allPassed = false;
    }

    engine.Destroy();
    Print(rows);
    return allPassed ? 0 : 1;
}
