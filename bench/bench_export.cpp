// SPDX-License-Identifier: GPL-3.0-or-later
// Sound file export with render helpers on every core, each speed figure the median of
// alternating rounds (ours, its anchor, ours, its anchor, ...) with the spread of the rounds:
//  - WAV export speed, in seconds of audio per second, against `espeak-ng -w` on the same
//    text, voice and rate;
//  - MP3 export speed against the same export done in the program's own process alone;
//  - the export's scaling: the same WAV export of a book's length with two helpers against one,
//    which is what carries over to a machine with more cores;
//  - the size of an hour of speech in each format;
//  - cancel: from Cancel to the job's end, every helper gone;
//  - the memory an export of a 10 MB text takes against that of a 1 MB one, each measured in a
//    process of its own over the same stretch of rendering: the peak resident size less what
//    the process held before the export began (the caller's text among it).
#include "BenchReport.h"
#include "engine/EspeakLibrary.h"
#include "engine/EspeakSynth.h"
#include "engine/RateScale.h"
#include "pinyin/MandarinData.h"
#include "soundfiles/ParallelRender.h"
#include "soundfiles/SoundFileSink.h"
#include "support/BesideTest.h"
#include "support/EngineVoices.h"
#include "support/SoundFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

const QStringList Sentences = {
    QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。"),
    QStringLiteral("他说：“明天再来，我还有很多话要讲。”"),
    QStringLiteral("这本书讲的是一个很长的故事，主人公走遍了全国的山山水水。"),
    QStringLiteral("银行的行长在会上发言，大家都认真地听着。"),
};

// A text of at least `bytes` bytes in UTF-8, in lines of a few sentences.
QString TextOfSize(qsizetype bytes) {
    const QString line = Sentences.join(QString()) + u'\n';
    const qsizetype lineBytes = line.toUtf8().size();
    return line.repeated((bytes + lineBytes - 1) / lineBytes);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Seconds of audio per second of rendering; 0 when the export failed.
double ExportSpeed(EspeakSynth &engine, const QString &text, const SoundFileRequest &file) {
    QElapsedTimer timer;
    timer.start();
    auto job = engine.StartSpeakToFile(0, text, file);
    job->WaitFinished();
    const double elapsed = timer.nsecsElapsed() / 1e9;
    return job->Succeeded() ? ReadSoundInfo(file.path).Seconds() / elapsed : 0;
}

// The same WAV export through a given number of render helpers, whatever the machine's cores:
// the share-out, the join and the file as the engine does them.
double HelperExportSpeed(int helpers, const QString &text, const ParallelRender::Voice &voice,
                         int sampleRate, const QString &path) {
    RenderHelpers shared = RenderHelpersBesideTest();
    shared.count = helpers;
    QElapsedTimer timer;
    timer.start();
    SoundFileSink file(path, SoundFormat::Wav);
    if (!file.Open(sampleRate))
        return 0;
    ParallelRender render(shared, voice);
    const auto result = render.Run(
        text, file, [] { return 0; }, [](double) {}, [] { return false; });
    if (result != ParallelRender::Result::Written || !file.Commit())
        return 0;
    return ReadSoundInfo(path).Seconds() / (timer.nsecsElapsed() / 1e9);
}

// eSpeak's own tool on the same text file, voice and rate; 0 when it failed.
double EspeakToolSpeed(const QString &espeak, const QByteArray &voice, const QString &textFile,
                       const QString &path) {
    QElapsedTimer timer;
    timer.start();
    if (QProcess::execute(espeak, {"-v", QString::fromUtf8(voice), "-s",
                                   QString::number(RateScale::WordsPerMinute(0)), "-w", path, "-f",
                                   textFile}) != 0)
        return 0;
    return ReadSoundInfo(path).Seconds() / (timer.nsecsElapsed() / 1e9);
}

// eSpeak's own tool run `count` times side by side on the same text, each writing a file of its
// own: seconds of audio per second, all of them together. Two of them against one tell how far
// this machine's cores let two processes that share nothing scale, the ceiling of what two
// render helpers can reach.
double EspeakToolsSideBySide(int count, const QString &espeak, const QByteArray &voice,
                             const QString &textFile, const QString &folder) {
    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<QProcess>> tools;
    for (int index = 0; index < count; ++index) {
        tools.push_back(std::make_unique<QProcess>());
        tools.back()->start(espeak,
                            {"-v", QString::fromUtf8(voice), "-s",
                             QString::number(RateScale::WordsPerMinute(0)), "-w",
                             folder + QStringLiteral("/side%1.wav").arg(index), "-f", textFile});
    }
    for (auto &tool : tools)
        if (!tool->waitForFinished(-1) || tool->exitCode() != 0)
            return 0;
    const double seconds = timer.nsecsElapsed() / 1e9;
    double audio = 0;
    for (int index = 0; index < count; ++index)
        audio += ReadSoundInfo(folder + QStringLiteral("/side%1.wav").arg(index)).Seconds();
    return audio / seconds;
}

void PrintRounds(const char *what, const AlternatingRounds &rounds, const char *ours,
                 const char *anchor) {
    std::printf("%s: %s %.1f, %s %.1f s of audio per s; ratio median %.2f (lowest %.2f, highest "
                "%.2f, %d rounds)\n",
                what, ours, rounds.Ours(), anchor, rounds.Anchor(), rounds.Ratio(), rounds.Lowest(),
                rounds.Highest(), rounds.Rounds());
}

// A size from /proc/self/status ("VmHWM" the peak, "VmRSS" the present), in kilobytes.
long ResidentKilobytes(const QByteArray &field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// The memory probe: renders a text of the given size for a few seconds, then prints its peak
// and what it held before the export began.
int MeasureMemory(qsizetype bytes, int seconds) {
    QTemporaryDir dir;
    const QString text = TextOfSize(bytes);
    EspeakSynth engine(RenderHelpersBesideTest(), ReadingTableBesideTest());
    if (!engine.Prepare())
        return 1;
    const long before = ResidentKilobytes("VmRSS");
    auto job = engine.StartSpeakToFile(
        0, text, {dir.filePath(QStringLiteral("memory.mp3")), SoundFormat::Mp3, {}});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!job->IsFinished() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const bool stillRendering = !job->IsFinished();
    job->Cancel();
    job->WaitFinished();
    std::printf("%ld %ld %d\n", ResidentKilobytes("VmHWM"), before, stillRendering ? 1 : 0);
    return 0;
}

struct MemoryProbe {
    long peak = 0;   // kilobytes; 0 when the probe failed or finished too early
    long before = 0; // kilobytes resident when the export began
    long Export() const { return peak - before; }
};

MemoryProbe ProbeMemory(const QString &self, qsizetype bytes, int seconds) {
    QProcess probe;
    probe.start(self,
                {QStringLiteral("--memory"), QString::number(bytes), QString::number(seconds)});
    if (!probe.waitForFinished(600000) || probe.exitCode() != 0)
        return {};
    const QList<QByteArray> said = probe.readAllStandardOutput().trimmed().split(' ');
    if (said.size() != 3 || said[2] != "1")
        return {};
    return {said[0].toLong(), said[1].toLong()};
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("--memory"))
        return MeasureMemory(arguments[2].toLongLong(), arguments[3].toInt());

    bool allPassed = true;
    QTemporaryDir dir;
    std::printf("%d cores\n", int(std::thread::hardware_concurrency()));
    // About a quarter of an hour of speech.
    const QString text = TextOfSize(12 * 1024);
    // eSpeak's own tool speaks with the voice an engine starts with, the first of the list.
    const QList<VoiceChoice> choices = VoiceChoicesOfThisMachine();
    if (choices.isEmpty())
        return 1;
    const QByteArray voice = choices.first().engineVoice;
    // The rate the helpers speak at, for the files they are joined into.
    const int sampleRate = EspeakLibrary::Acquire();
    EspeakLibrary::Release();
    const int helpers = RenderHelpersBesideTest().count;
    constexpr int Rounds = 7;

    // (a) WAV against eSpeak's own tool, (b) MP3 against our one-process render and (c) two
    // helpers against one, each pair in alternating rounds.
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    const QString textFile = dir.filePath(QStringLiteral("text.txt"));
    {
        QFile out(textFile);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
            return 1;
    }
    const QString oursWav = dir.filePath(QStringLiteral("ours.wav"));
    AlternatingRounds wav, mp3, scaling;
    for (int round = 0; round < Rounds && !espeak.isEmpty(); ++round) {
        EspeakSynth engine(RenderHelpersBesideTest(), ReadingTableBesideTest());
        if (!engine.Prepare())
            return 1;
        // The engine is made before the clock starts, as it is made at the program's start.
        const double ours = ExportSpeed(engine, text, {oursWav, SoundFormat::Wav, {}});
        wav.Add(ours, EspeakToolSpeed(espeak, voice, textFile,
                                      dir.filePath(QStringLiteral("theirs.wav"))));
    }
    for (int round = 0; round < Rounds; ++round) {
        double shared = 0;
        {
            EspeakSynth engine(RenderHelpersBesideTest(), ReadingTableBesideTest());
            if (!engine.Prepare())
                return 1;
            shared = ExportSpeed(
                engine, text, {dir.filePath(QStringLiteral("shared.mp3")), SoundFormat::Mp3, {}});
        }
        EspeakSynth engine(RenderHelpers{}, ReadingTableBesideTest());
        engine.Prepare();
        mp3.Add(shared,
                ExportSpeed(engine, text,
                            {dir.filePath(QStringLiteral("alone.mp3")), SoundFormat::Mp3, {}}));
    }
    const ParallelRender::Voice helperVoice{
        voice, {}, MandarinData::TableSeal(ReadingTableBesideTest())};
    // Scaling is measured on a book's length of text (an hour and more of speech): an export's
    // own start and end (the helpers' start, the last sync) take some 150 ms whatever the
    // length, which on the shorter text above is a fifth of the time of two helpers and would
    // say more about that fixed cost than about how the work shares out over the cores.
    const QString bookText = TextOfSize(48 * 1024);
    for (int round = 0; round < Rounds; ++round) {
        const double two = HelperExportSpeed(2, bookText, helperVoice, sampleRate,
                                             dir.filePath(QStringLiteral("two.wav")));
        scaling.Add(two, HelperExportSpeed(1, bookText, helperVoice, sampleRate,
                                           dir.filePath(QStringLiteral("one.wav"))));
    }
    AlternatingRounds ceiling;
    for (int round = 0; round < Rounds && !espeak.isEmpty(); ++round) {
        const double two = EspeakToolsSideBySide(2, espeak, voice, textFile, dir.path());
        ceiling.Add(two, EspeakToolsSideBySide(1, espeak, voice, textFile, dir.path()));
    }
    // That fixed cost on its own: the same exports of a paragraph.
    std::vector<double> shortOne, shortTwo;
    for (int round = 0; round < Rounds; ++round)
        for (int count = 1; count <= 2; ++count) {
            QElapsedTimer clock;
            clock.start();
            HelperExportSpeed(count, text.first(600), helperVoice, sampleRate,
                              dir.filePath(QStringLiteral("short.wav")));
            (count == 1 ? shortOne : shortTwo).push_back(clock.nsecsElapsed() / 1e6);
        }
    std::printf(
        "an export of 600 characters (start and end alone, median of %d): 1 helper %.0f ms, "
        "2 helpers %.0f ms\n",
        Rounds, MedianOf(shortOne), MedianOf(shortTwo));
    std::printf("%.0f s of audio, %d alternating rounds each\n", ReadSoundInfo(oursWav).Seconds(),
                Rounds);
    const QByteArray cores = QByteArray::number(helpers);
    PrintRounds(qPrintable("WAV export (" + cores + " cores)"), wav, "ours",
                "espeak-ng -w (1 core)");
    PrintRounds(qPrintable("MP3 export (" + cores + " cores)"), mp3, "helpers",
                "one process (1 core)");
    // One helper still has the program's own writing beside it, on another core.
    PrintRounds(qPrintable("export scaling (WAV, an hour of speech and more, " + cores + " cores)"),
                scaling, "2 helpers", "1 helper");
    PrintRounds("the machine's own scaling: espeak-ng -w", ceiling, "2 side by side", "1 alone");
    const bool wavMet = wav.Rounds() > 0 && wav.Lowest() > 0 && wav.Ratio() >= 1.5;
    ReportRounds(qPrintable("WAV export, " + cores + " cores, s of audio per s"), wav, "x",
                 "espeak-ng -w, 1 core", "median ratio >= 1.5 on 2 cores", wavMet);
    const bool mp3Met = mp3.Lowest() > 0 && mp3.Ratio() >= 1.6;
    ReportRounds(qPrintable("MP3 export, " + cores + " cores, s of audio per s"), mp3, "x",
                 "one process, MP3, 1 core", "median ratio >= 1.6 on 2 cores", mp3Met);
    const bool scalingMet = scaling.Lowest() > 0 && scaling.Ratio() >= 1.7;
    ReportRounds(qPrintable("WAV export, 2 helpers, " + cores + " cores, s of audio per s"),
                 scaling, "x", "the same with 1 helper", "median ratio >= 1.7", scalingMet);
    if (ceiling.Rounds() > 0)
        ReportRounds("espeak-ng -w, 2 side by side, s of audio per s", ceiling, "x",
                     "1 alone (ceiling of the scaling above)", "-", true);
    allPassed = allPassed && wavMet && mp3Met && scalingMet;

    // What an hour of speech takes in each format, from the text above.
    {
        EspeakSynth engine(RenderHelpersBesideTest(), ReadingTableBesideTest());
        engine.Prepare();
        for (const SoundFormat format : SoundFormats::InDialogOrder()) {
            const QString path =
                dir.filePath(QStringLiteral("hour.") + SoundFormats::Suffix(format));
            if (ExportSpeed(engine, text, {path, format, {}}) <= 0)
                continue;
            const double seconds = ReadSoundInfo(path).Seconds();
            std::printf("%s: %.1f MB an hour\n", qPrintable(SoundFormats::Suffix(format)),
                        seconds > 0 ? QFileInfo(path).size() * 3600.0 / seconds / 1e6 : 0.0);
        }
    }

    // (d) Cancel: from the click to the job's end, with every helper gone by then.
    std::vector<double> cancelMs;
    bool helpersGone = true;
    {
        EspeakSynth engine(RenderHelpersBesideTest(), ReadingTableBesideTest());
        engine.Prepare();
        for (int round = 0; round < 9; ++round) {
            auto job = engine.StartSpeakToFile(
                0, text, {dir.filePath(QStringLiteral("c.ogg")), SoundFormat::OggVorbis, {}});
            std::this_thread::sleep_for(std::chrono::milliseconds(300 + 37 * round));
            QElapsedTimer timer;
            timer.start();
            job->Cancel();
            job->WaitFinished();
            cancelMs.push_back(timer.nsecsElapsed() / 1e6);
            helpersGone = helpersGone && ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
        }
    }
    const double worstCancel = *std::max_element(cancelMs.begin(), cancelMs.end());
    std::printf("cancel: median %.1f ms, worst %.1f ms, helpers left: %s\n", Median(cancelMs),
                worstCancel, helpersGone ? "none" : "SOME");
    const bool cancelMet = worstCancel <= 200 && helpersGone;
    ReportFigure("export cancel to end, worst of 9", worstCancel, "ms", "-", 0,
                 "<= 200 ms, no helper left", cancelMet);
    allPassed = allPassed && cancelMet;

    // (e) Memory against the length of the text. The caller's own text is in the process before
    // the export starts and grows with it whatever the export does; what must stay flat is what
    // the export adds on top.
    const QString self = QCoreApplication::applicationFilePath();
    const MemoryProbe small = ProbeMemory(self, 1 << 20, 15);
    const MemoryProbe large = ProbeMemory(self, 10 << 20, 15);
    std::printf("peak resident: 1 MB text %ld kB (%ld before the export), 10 MB text %ld kB (%ld "
                "before) (15 s of rendering each)\n",
                small.peak, small.before, large.peak, large.before);
    const bool memoryMet = small.peak > 0 && large.peak > 0 && small.Export() > 0 &&
                           large.Export() <= small.Export() * 1.2;
    ReportFigure("export's own peak memory, 10 MB text", double(large.Export()) / 1024, "MB",
                 "1 MB text", double(small.Export()) / 1024, "ratio <= 1.2", memoryMet);
    allPassed = allPassed && memoryMet;
    return allPassed ? 0 : 1;
}
