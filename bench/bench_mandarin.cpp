// SPDX-License-Identifier: GPL-3.0-or-later
// The Mandarin front end:
//  - how right the readings are, on the hand-written sentence sets, against eSpeak NG alone
//    in the same run (polyphonic characters apart from the others): the set the context
//    rules were worked out on, and three written apart from them (the misses of the first
//    two were looked at when the rules last grew; the third was written after that, and is
//    the one no rule was made for);
//  - how many whole sentences of real kinds (numbers, units, Latin words, 一 and 不) are heard
//    right end to end, on the set the rules were worked out on and on one held out;
//  - opening the reading table (memory-mapped) at start;
//  - what it adds to exporting a 1 MB Chinese text, and to the first sound of a reading.
// Needs a sound device for the last figure: run it under scripts/test-env.
#include "BenchReport.h"
#include "engine/AlsaSink.h"
#include "engine/EspeakSynth.h"
#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"
#include "sentences/SentenceSplitter.h"
#include "support/BesideTest.h"
#include "support/EngineProbe.h"
#include "support/ReadingAccuracy.h"
#include "support/SoundOutputWatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

bool ReportAccuracy(EspeakSynth &engine, const MandarinFrontEnd &frontEnd, const char *name,
                    const QString &path) {
    const ReadingSet set = LoadReadingSet(path);
    if (!set.error.isEmpty()) {
        std::printf("%s: %s\n", name, qPrintable(set.error));
        return false;
    }
    const AccuracyScore alone = ScoreReadings(set, engine, Verbatim);
    const AccuracyScore ours = ScoreReadings(
        set, engine, [&](const QString &sentence) { return frontEnd.ForEngine(sentence); });
    const QByteArray polyphones = QByteArray(name) + ", polyphone syllables right";
    const QByteArray others = QByteArray(name) + ", other syllables right";
    const bool polyphonesMet = ours.polyphones.Share() >= 0.97;
    const bool othersMet = ours.others.right >= alone.others.right;
    ReportFigure(polyphones.constData(), 100 * ours.polyphones.Share(), "%", "eSpeak NG alone",
                 100 * alone.polyphones.Share(), ">= 97 %", polyphonesMet);
    ReportFigure(others.constData(), 100 * ours.others.Share(), "%", "eSpeak NG alone",
                 100 * alone.others.Share(), "no fewer", othersMet);
    std::printf("%s: %zu sentences; polyphones %d/%d against %d/%d, others %d/%d against %d/%d\n",
                name, size_t(set.sentences.size()), ours.polyphones.right, ours.polyphones.total,
                alone.polyphones.right, alone.polyphones.total, ours.others.right,
                ours.others.total, alone.others.right, alone.others.total);
    return polyphonesMet && othersMet;
}

bool ReportHeard(EspeakSynth &engine, const MandarinFrontEnd &frontEnd, const char *name,
                 const QString &path, double goal) {
    const HeardSet set = LoadHeardSet(path);
    if (!set.error.isEmpty()) {
        std::printf("%s: %s\n", name, qPrintable(set.error));
        return false;
    }
    const HeardScore alone = ScoreHeard(set, engine, Verbatim);
    const HeardScore ours = ScoreHeard(
        set, engine, [&](const QString &sentence) { return frontEnd.ForEngine(sentence); });
    const bool met = ours.Share() >= goal;
    const QByteArray figure = QByteArray(name) + ", whole sentences heard right";
    const QByteArray goalText = QByteArray(">= ") + QByteArray::number(100 * goal) + " %";
    ReportFigure(figure.constData(), 100 * ours.Share(), "%", "eSpeak NG alone",
                 100 * alone.Share(), goalText.constData(), met);
    std::printf("%s: %d/%d sentences against %d/%d\n", name, ours.right, ours.total, alone.right,
                alone.total);
    return met;
}

// A Chinese text of at least `bytes` bytes: the sentences of the sets, over and over, those
// with numbers, units and Latin words among them.
QString ChineseText(qsizetype bytes) {
    QString sentences;
    for (const char *name : {"mandarin_readings.txt", "mandarin_readings_heldout.txt",
                             "mandarin_readings_heldout2.txt"}) {
        const ReadingSet set =
            LoadReadingSet(QStringLiteral(TOVIK_SOURCE_DIR "/tests/data/") + QLatin1String(name));
        for (const auto &[sentence, syllables] : set.sentences)
            sentences += sentence;
    }
    const HeardSet heard =
        LoadHeardSet(QStringLiteral(TOVIK_SOURCE_DIR "/tests/data/mandarin_heard.txt"));
    for (const auto &[sentence, tokens] : heard.sentences)
        sentences += sentence;
    const qsizetype sentenceBytes = std::max<qsizetype>(sentences.toUtf8().size(), 1);
    return sentences.repeated((bytes + sentenceBytes - 1) / sentenceBytes);
}

// Seconds the front end takes over every piece of `text`, as the engine is fed.
double FrontEndSeconds(const MandarinFrontEnd &frontEnd, const QString &text) {
    QElapsedTimer timer;
    timer.start();
    SentenceSplitter pieces(text);
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype given = 0;
    while (pieces.Next(start, end))
        given += frontEnd.ForEngine(QStringView(text).sliced(start, end - start)).text.size();
    const double seconds = timer.nsecsElapsed() / 1e9;
    return given > 0 ? seconds : 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    bool allMet = true;

    // Opening the table, as the engine's worker does at start.
    std::vector<double> openMs;
    for (int round = 0; round < 11; ++round) {
        QElapsedTimer timer;
        timer.start();
        const auto table = MandarinData::OpenTable(ReadingTableBesideTest());
        openMs.push_back(timer.nsecsElapsed() / 1e6);
        if (!table->IsOpen()) {
            std::printf("no reading table at %s\n", qPrintable(ReadingTableBesideTest()));
            return 1;
        }
    }
    const double open = Median(openMs);
    ReportFigure("reading table opened (ms, median of 11)", open, "ms", "", 0, "<= 100 ms",
                 open <= 100);
    allMet = allMet && open <= 100;

    SoundOutputWatch sound;
    EspeakSynth engine(RenderHelpersBesideTest(), ReadingTableBesideTest(),
                       SoundFileSink::WavDataLimit, sound.Wrap(AlsaSink::Source()));
    if (!engine.Prepare()) {
        std::printf("eSpeak NG is not usable here; nothing more measured\n");
        return 1;
    }
    engine.SelectVoice(QStringLiteral("普通话（男声）"));
    const MandarinFrontEnd frontEnd(MandarinData::OpenTable(ReadingTableBesideTest()), nullptr);
    const QString data = QStringLiteral(TOVIK_SOURCE_DIR "/tests/data/");
    // The sets of characters' readings, then those of whole sentences heard.
    const struct {
        const char *name;
        const char *file;
    } readingSets[] = {
        {"hand-written set", "mandarin_readings.txt"},
        {"held-out set", "mandarin_readings_heldout.txt"},
        {"second held-out set", "mandarin_readings_heldout2.txt"},
        {"third held-out set", "mandarin_readings_heldout3.txt"},
    };
    for (const auto &set : readingSets)
        allMet =
            ReportAccuracy(engine, frontEnd, set.name, data + QLatin1String(set.file)) && allMet;
    const struct {
        const char *name;
        const char *file;
        double goal;
    } heardSets[] = {
        {"text as written", "mandarin_heard.txt", 0.97},
        {"text as written, second set", "mandarin_heard2.txt", 0.97},
        {"text as written, third set", "mandarin_heard3.txt", 0.95},
        {"text as written, fourth set", "mandarin_heard4.txt", 0.97},
        {"text as written, held out", "mandarin_heard_heldout.txt", 0.93},
    };
    for (const auto &set : heardSets)
        allMet =
            ReportHeard(engine, frontEnd, set.name, data + QLatin1String(set.file), set.goal) &&
            allMet;

    // Exporting 1 MB: the front end's share of the whole.
    const QString megabyte = ChineseText(1024 * 1024);
    const double frontEndSeconds = FrontEndSeconds(frontEnd, megabyte);
    QTemporaryDir dir;
    QElapsedTimer exportTimer;
    exportTimer.start();
    const bool exported = engine.SpeakToFile(0, megabyte, dir.filePath(QStringLiteral("1mb.wav")));
    const double exportSeconds = exportTimer.nsecsElapsed() / 1e9;
    const bool exportMet = exported && frontEndSeconds <= 0.01 * exportSeconds;
    ReportFigure("front end over a 1 MB Chinese text", frontEndSeconds, "s", "exporting it to WAV",
                 exportSeconds, "ratio <= 0.01", exportMet);
    allMet = allMet && exportMet;

    // The first sound of a reading against the front end's work on its first sentence.
    std::vector<double> firstPieceMs;
    std::vector<double> firstSoundMs;
    for (int round = 0; round < 11; ++round) {
        SentenceSplitter pieces(megabyte);
        qsizetype start = 0;
        qsizetype end = 0;
        pieces.Next(start, end);
        QElapsedTimer timer;
        timer.start();
        frontEnd.ForEngine(QStringView(megabyte).sliced(start, end - start));
        firstPieceMs.push_back(timer.nsecsElapsed() / 1e6);

        const int outputs = sound.Made();
        const Clock::time_point asked = Clock::now();
        engine.Speak(0, megabyte);
        auto firstSound = [&] {
            return sound.Made() > outputs ? sound.FirstWrite() : std::nullopt;
        };
        while (!firstSound() && Clock::now() - asked < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (const auto first = firstSound())
            firstSoundMs.push_back(
                std::chrono::duration<double, std::milli>(*first - asked).count());
        engine.Stop();
        WaitForEngine(engine);
    }
    if (firstSoundMs.empty()) {
        std::printf("no sound device took samples (run under scripts/test-env); first sound "
                    "not measured\n");
        allMet = false;
    } else {
        const double piece = Median(firstPieceMs);
        const double sound = Median(firstSoundMs);
        const bool met = piece <= 0.05 * sound;
        ReportFigure("front end on the first sentence (ms, median of 11)", piece, "ms",
                     "Speak to first sample", sound, "ratio <= 0.05", met);
        allMet = allMet && met;
    }
    engine.Destroy();
    return allMet ? 0 : 1;
}
