// SPDX-License-Identifier: GPL-3.0-or-later
// The eSpeak NG engine: its pure parts (speed scale, sentence cutting, voice naming) on their
// own, then the real engine against real eSpeak data, real WAV files in temporary folders and
// the private sound server of the test environment.
#include "engine/EspeakLibrary.h"
#include "engine/EspeakSynth.h"
#include "engine/EspeakWarmUp.h"
#include "engine/RateScale.h"
#include "engine/VoiceCatalogue.h"
#include "sentences/SentenceSplitter.h"
#include "support/ChildProcess.h"
#include "support/EngineVoices.h"
#include "support/RecordingSoundOutput.h"
#include "support/SinkRecorder.h"
#include "support/SoundFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

namespace {

const QString Sentence =
    QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。");

// Set in the child process that runs without eSpeak data.
constexpr char NoDataChild[] = "TOVIK_SPEECH_NO_DATA_CHILD";

// Median fundamental frequency of the voiced stretches, by autocorrelation.
double MedianPitch(const SoundFile &wav) {
    const int rate = wav.rate;
    const int frame = 1024;
    const int shortestLag = rate / 450;
    const int longestLag = rate / 60;
    std::vector<double> pitches;
    for (qsizetype at = 0; at + frame + longestLag < wav.samples.size(); at += frame / 2) {
        const qint16 *x = wav.samples.data() + at;
        double energy = 0;
        for (int i = 0; i < frame; ++i)
            energy += double(x[i]) * x[i];
        if (std::sqrt(energy / frame) < 0.05 * 32768)
            continue;
        double best = 0;
        int bestLag = 0;
        for (int lag = shortestLag; lag <= longestLag; ++lag) {
            double sum = 0;
            double shifted = 0;
            for (int i = 0; i < frame; ++i) {
                sum += double(x[i]) * x[i + lag];
                shifted += double(x[i + lag]) * x[i + lag];
            }
            const double score = sum / std::sqrt(energy * shifted + 1);
            if (score > best) {
                best = score;
                bestLag = lag;
            }
        }
        if (best > 0.6)
            pitches.push_back(double(rate) / bestLag);
    }
    if (pitches.empty())
        return 0;
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return pitches[pitches.size() / 2];
}

std::unique_ptr<EspeakSynth> NewEngine() {
    return std::make_unique<EspeakSynth>();
}

QStringList EntriesOf(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Waits until a render is under way (or already over), without an event loop in between, so
// that the test acts while the worker is still busy with the text.
void WaitForProgress(const FileRenderJob &job) {
    QElapsedTimer timer;
    timer.start();
    while (job.Progress() <= 0.0 && !job.IsFinished() && timer.elapsed() < 10000)
        std::this_thread::yield();
}

} // namespace

class SpeechEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pure parts.
    void rateScaleValues_data();
    void rateScaleValues();
    void rateScaleIsStrictlyMonotonic();
    void sentencePieces_data();
    void sentencePieces();
    void voiceCatalogueOrderAndNames();

    // The real engine.
    void voiceListOfTheRealEngine();
    void everyListedVoiceCanBeSelected();
    void firstVoiceSpeaksMandarin();
    void cantoneseVoiceSpeaksCantonese();
    void femaleVariantIsHigher_data();
    void femaleVariantIsHigher();
    void renderedFileMatchesTheEspeakCommand();
    void rateChangesTheLengthOfSpeech();
    void rateChangeAppliesDuringARendering();
    void outgrownWavBecomesRf64();
    void cancelledRenderLeavesNothing_data();
    void cancelledRenderLeavesNothing();
    void renderIntoAnUnwritablePlaceFails_data();
    void renderIntoAnUnwritablePlaceFails();
    void renderOntoAFullDiskFails();
    void idleCallsAndDoubleDestroyAreHarmless();
    void onlyOneEngineUsesEspeakAtATime();
    void warmUpIsHandedToTheNextEngineOnce();
    void engineWithoutVoiceDataIsHarmless();
    void readingGoesToTheOutputTheEngineIsGiven();
    void outputThatCannotOpenIsReported();

    // Through the private sound server (heard, then silent after Stop: test_reading_sound).
    void shortTextPlaysOutAndEnds();
    void exportDuringAReadingStopsTheReading();
};

// ---- pure parts ----

void SpeechEngineTest::rateScaleValues_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("wordsPerMinute");
    QTest::newRow("slowest") << -12 << 80;
    QTest::newRow("half way down") << -6 << 127;
    QTest::newRow("one slower") << -1 << 167;
    QTest::newRow("normal") << 0 << 175;
    QTest::newRow("one faster") << 1 << 209;
    QTest::newRow("half way up") << 4 << 312;
    QTest::newRow("fastest") << 8 << 449;
    QTest::newRow("below the scale") << -30 << 80;
    QTest::newRow("above the scale") << 30 << 449;
}

void SpeechEngineTest::rateScaleValues() {
    QFETCH(int, rate);
    QFETCH(int, wordsPerMinute);
    QCOMPARE(RateScale::WordsPerMinute(rate), wordsPerMinute);
}

void SpeechEngineTest::rateScaleIsStrictlyMonotonic() {
    for (int rate = RateScale::Slowest; rate < RateScale::Fastest; ++rate) {
        QVERIFY2(RateScale::WordsPerMinute(rate) < RateScale::WordsPerMinute(rate + 1),
                 qPrintable(QString::number(rate)));
    }
    // eSpeak's slow path starts at 450.
    QVERIFY(RateScale::WordsPerMinute(RateScale::Fastest) < 450);
}

void SpeechEngineTest::sentencePieces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxPiece");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("Chinese stops")
        << QStringLiteral("今天好。明天呢？后天！大后天；完") << 300
        << QStringList{"今天好。", "明天呢？", "后天！", "大后天；", "完"};
    QTest::newRow("Western stops") << QStringLiteral("Hi. Here! Ok? A; b") << 300
                                   << QStringList{"Hi.", " Here!", " Ok?", " A;", " b"};
    QTest::newRow("full stop inside a number or a name")
        << QStringLiteral("Pi is 3.14 and www.example.com is mine. End") << 300
        << QStringList{"Pi is 3.14 and www.example.com is mine.", " End"};
    QTest::newRow("closing quotes and repeated stops stay with the sentence")
        << QStringLiteral("他说：“好啊！”然后走了。。真的吗？！是") << 300
        << QStringList{"他说：“好啊！”", "然后走了。。", "真的吗？！", "是"};
    QTest::newRow("line breaks") << QStringLiteral("甲\n乙\r\n\n丙") << 300
                                 << QStringList{"甲\n", "乙\r\n\n", "丙"};
    QTest::newRow("long Western run is cut at a blank")
        << QStringLiteral("aaaa bbbb cccc dddd") << 12 << QStringList{"aaaa bbbb ", "cccc dddd"};
    QTest::newRow("long Chinese run is cut after a comma")
        << QStringLiteral("一二三四五六七，八九十一二三四五六") << 10
        << QStringList{"一二三四五六七，", "八九十一二三四五六"};
    QTest::newRow("run without any break is cut at the limit")
        << QStringLiteral("一二三四五六七八九十一二") << 5
        << QStringList{"一二三四五", "六七八九十", "一二"};
    QTest::newRow("a surrogate pair is never torn")
        << QStringLiteral("一二三四😀五六") << 5 << QStringList{"一二三四", "😀五六"};
    QTest::newRow("empty text") << QString() << 300 << QStringList{};
}

void SpeechEngineTest::sentencePieces() {
    QFETCH(QString, text);
    QFETCH(int, maxPiece);
    QFETCH(QStringList, pieces);
    SentenceSplitter splitter(text, maxPiece);
    QStringList found;
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype expectedStart = 0;
    while (splitter.Next(start, end)) {
        QCOMPARE(start, expectedStart);
        QVERIFY(end > start);
        found.append(text.mid(start, end - start));
        expectedStart = end;
    }
    QCOMPARE(found, pieces);
    QCOMPARE(expectedStart, text.size());
}

void SpeechEngineTest::voiceCatalogueOrderAndNames() {
    const QList<EngineVoice> engine{
        {"English (America)", "gmw/en-US", "en-us"},
        {"Chinese (Mandarin, latin as English)", "sit/cmn", "cmn"},
        {"Afrikaans", "gmw/af", "af"},
        {"Chinese (Cantonese)", "sit/yue", "yue"},
        {"Chinese (Mandarin, latin as Pinyin)", "sit/cmn-Latn-pinyin", "cmn-latn-pinyin"},
        {"Chinese (Cantonese, latin as Jyutping)", "sit/yue-Latn-jyutping", "yue"},
        {"Japanese", "jpx/ja", "ja"},
        {"English (Great Britain)", "gmw/en", "en-gb"},
        {"Lang_Belta", "art/qdb", "qdb"},
        {"Afrikaans", "gmw/af-copy", "af"},
        {"afrikaans-mbrola-1", "mb/mb-af1", "af"},
        {"german-mbrola-4", "mb/mb-de4", "de"},
    };
    const auto installed = [](const QByteArray &identifier) { return identifier == "mb/mb-de4"; };
    const QList<VoiceChoice> catalogue = BuildVoiceCatalogue(engine, installed);

    QStringList names;
    QList<QByteArray> engineVoices;
    for (const VoiceChoice &choice : catalogue) {
        names << choice.name;
        engineVoices << choice.engineVoice;
    }
    const QStringList expectedNames{
        "普通话（男声）",
        "普通话（女声）",
        "粤语（男声）",
        "粤语（女声）",
        "英语（英国）",
        "英语（美国）",
        "日语",
        "德语",
        "Afrikaans",
        "Lang Belta",
        "Afrikaans (gmw/af-copy)",
    };
    const QList<QByteArray> expectedVoices{
        "sit/cmn-Latn-pinyin",
        "sit/cmn-Latn-pinyin+f3",
        "sit/yue",
        "sit/yue+f3",
        "gmw/en",
        "gmw/en-US",
        "jpx/ja",
        "mb/mb-de4",
        "gmw/af",
        "art/qdb",
        "gmw/af-copy",
    };
    QCOMPARE(names, expectedNames);
    QCOMPARE(engineVoices, expectedVoices);
}

// ---- the real engine ----

void SpeechEngineTest::voiceListOfTheRealEngine() {
    const QList<VoiceChoice> choices = VoiceChoicesOfThisMachine();
    auto engine = NewEngine();
    QVERIFY(engine->Prepare());
    const QStringList names = engine->ListVoices();
    // Of this machine's voices only Mandarin, Cantonese and English are counted on.
    QVERIFY(names.size() >= 5);
    QCOMPARE(names.first(), QStringLiteral("普通话（男声）"));
    QCOMPARE(names.mid(0, 4),
             (QStringList{"普通话（男声）", "普通话（女声）", "粤语（男声）", "粤语（女声）"}));
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QVERIFY(std::any_of(names.begin(), names.end(), [](const QString &name) {
        return name.startsWith(QStringLiteral("英语"));
    }));

    QCOMPARE(choices.size(), names.size());
    for (const VoiceChoice &choice : choices) {
        const QByteArray voice = choice.engineVoice.split('+').first();
        const QByteArray file = voice.mid(voice.lastIndexOf('/') + 1).toLower();
        QVERIFY2(file != "cmn", qPrintable(choice.name));
        // An MBROLA voice only where its database is installed.
        QVERIFY2(!voice.startsWith("mb/") || MbrolaVoiceInstalled(voice), qPrintable(choice.name));
        QVERIFY2(!choice.name.isEmpty() && !choice.name.contains(u'_'), qPrintable(choice.name));
    }
    // Before any SelectVoice, the engine speaks with the first listed voice.
    QCOMPARE(engine->CurrentEngineVoice(), QString::fromUtf8(choices.first().engineVoice));
    engine->Destroy();
}

void SpeechEngineTest::everyListedVoiceCanBeSelected() {
    const QList<VoiceChoice> choices = VoiceChoicesOfThisMachine();
    auto engine = NewEngine();
    QVERIFY(!choices.isEmpty());
    // From the last to the first, so that every step is a change of voice.
    for (auto it = choices.crbegin(); it != choices.crend(); ++it) {
        engine->SelectVoice(it->name);
        QCOMPARE(engine->CurrentEngineVoice(), QString::fromUtf8(it->engineVoice));
    }
    // An unknown name leaves the voice as it was.
    engine->SelectVoice(QStringLiteral("没有这个声音"));
    QCOMPARE(engine->CurrentEngineVoice(), QString::fromUtf8(choices.first().engineVoice));
}

void SpeechEngineTest::firstVoiceSpeaksMandarin() {
    auto engine = NewEngine();
    const QString phonemes = engine->PhonemesOf(QStringLiteral("今天天气很好"));
    // "jīntiān" with Mandarin's tone numbers, and no switch to English on the way.
    QVERIFY2(phonemes.contains(QStringLiteral("tS;'i55n")), qPrintable(phonemes));
    QVERIFY2(phonemes.contains(QStringLiteral("th'iE55n")), qPrintable(phonemes));
    QVERIFY2(!phonemes.contains(QStringLiteral("(en)")), qPrintable(phonemes));
}

void SpeechEngineTest::cantoneseVoiceSpeaksCantonese() {
    auto engine = NewEngine();
    const QString mandarin = engine->PhonemesOf(QStringLiteral("今天天气很好"));
    engine->SelectVoice(QStringLiteral("粤语（女声）"));
    const QString cantonese = engine->PhonemesOf(QStringLiteral("今天天气很好"));
    // "gam1 tin1": Cantonese readings with Cantonese tone numbers.
    QVERIFY2(cantonese.contains(QStringLiteral("g'a1m")), qPrintable(cantonese));
    QVERIFY2(!cantonese.contains(QStringLiteral("(en)")), qPrintable(cantonese));
    QVERIFY(cantonese != mandarin);
}

void SpeechEngineTest::femaleVariantIsHigher_data() {
    QTest::addColumn<QString>("male");
    QTest::addColumn<QString>("female");
    QTest::newRow("Mandarin") << QStringLiteral("普通话（男声）")
                              << QStringLiteral("普通话（女声）");
    QTest::newRow("Cantonese") << QStringLiteral("粤语（男声）") << QStringLiteral("粤语（女声）");
}

void SpeechEngineTest::femaleVariantIsHigher() {
    QFETCH(QString, male);
    QFETCH(QString, female);
    QTemporaryDir dir;
    auto engine = NewEngine();
    engine->SelectVoice(male);
    QVERIFY(engine->SpeakToFile(0, Sentence, dir.filePath("male.wav")));
    engine->SelectVoice(female);
    QVERIFY(engine->SpeakToFile(0, Sentence, dir.filePath("female.wav")));
    const double malePitch = MedianPitch(ReadSoundSamples(dir.filePath("male.wav")));
    const double femalePitch = MedianPitch(ReadSoundSamples(dir.filePath("female.wav")));
    QVERIFY2(malePitch > 50, qPrintable(QString::number(malePitch)));
    QVERIFY2(femalePitch > malePitch * 1.3,
             qPrintable(QStringLiteral("%1 Hz against %2 Hz").arg(femalePitch).arg(malePitch)));
}

void SpeechEngineTest::renderedFileMatchesTheEspeakCommand() {
    QTemporaryDir dir;
    const QString text = Sentence.repeated(3);
    auto engine = NewEngine();
    const QString ours = dir.filePath("ours.wav");
    auto job = engine->StartSpeakToFile(0, text, ours);
    job->WaitFinished();
    QVERIFY(job->IsFinished());
    QVERIFY(job->Succeeded());
    QCOMPARE(job->Progress(), 1.0);

    const SoundFile wav = ReadSoundSamples(ours);
    QVERIFY(wav.opened);
    QCOMPARE(wav.rate, 22050);
    QCOMPARE(wav.channels, 1);
    // A plain PCM WAV, not the extensible kind (SF_FORMAT_WAVEX) that many readers refuse.
    QCOMPARE(wav.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    QVERIFY(wav.Seconds() > 3);
    const QString soxi = QStandardPaths::findExecutable(QStringLiteral("soxi"));
    if (!soxi.isEmpty()) {
        for (const auto &[option, value] : {std::pair{"-t", "wav"}, std::pair{"-r", "22050"},
                                            std::pair{"-c", "1"}, std::pair{"-b", "16"}}) {
            const ProcessRun sox = RunProcess(soxi, {option, ours});
            QVERIFY(sox.finished);
            QCOMPARE(sox.Output().trimmed(), QString(value));
        }
    }
    QVERIFY(EntriesOf(dir.path()) == QStringList{"ours.wav"});

    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (espeak.isEmpty())
        QSKIP("the espeak-ng command is not installed");
    const QString theirs = dir.filePath("theirs.wav");
    QVERIFY(RunProcess(espeak, {"-v", "cmn-latn-pinyin", "-w", theirs, text}).Succeeded());
    const double reference = ReadSoundSamples(theirs).Seconds();
    QVERIFY(reference > 3);
    QVERIFY2(std::abs(wav.Seconds() - reference) < 0.15 * reference,
             qPrintable(QStringLiteral("%1 s against %2 s").arg(wav.Seconds()).arg(reference)));
}

void SpeechEngineTest::rateChangesTheLengthOfSpeech() {
    QTemporaryDir dir;
    auto engine = NewEngine();
    const QList<int> rates{-12, -6, 0, 4, 8};
    QList<double> seconds;
    for (int rate : rates) {
        engine->SetRate(rate);
        const QString path = dir.filePath(QStringLiteral("rate%1.wav").arg(rate));
        QVERIFY(engine->SpeakToFile(0, Sentence, path));
        seconds << ReadSoundSamples(path).Seconds();
    }
    for (qsizetype i = 1; i < seconds.size(); ++i) {
        QVERIFY2(seconds[i] < seconds[i - 1] * 0.95,
                 qPrintable(QStringLiteral("rate %1: %2 s, rate %3: %4 s")
                                .arg(rates[i - 1])
                                .arg(seconds[i - 1])
                                .arg(rates[i])
                                .arg(seconds[i])));
    }
    const double normal = seconds[2];
    QVERIFY2(seconds.last() < normal * 0.6, qPrintable(QString::number(seconds.last())));
    QVERIFY2(seconds.first() > normal * 1.6, qPrintable(QString::number(seconds.first())));
}

void SpeechEngineTest::rateChangeAppliesDuringARendering() {
    QTemporaryDir dir;
    const QString text = Sentence.repeated(40);
    auto engine = NewEngine();
    QVERIFY(engine->SpeakToFile(0, text, dir.filePath("normal.wav")));
    engine->SetRate(8);
    QVERIFY(engine->SpeakToFile(0, text, dir.filePath("fast.wav")));
    engine->SetRate(0);

    auto job = engine->StartSpeakToFile(0, text, dir.filePath("changed.wav"));
    WaitForProgress(*job);
    engine->SetRate(8);
    const double progressAtChange = job->Progress();
    job->WaitFinished();
    QVERIFY(job->Succeeded());
    if (progressAtChange > 0.5)
        QSKIP("the rendering was almost done before the rate could change");

    const double normal = ReadSoundSamples(dir.filePath("normal.wav")).Seconds();
    const double fast = ReadSoundSamples(dir.filePath("fast.wav")).Seconds();
    const double changed = ReadSoundSamples(dir.filePath("changed.wav")).Seconds();
    // Mostly at the new rate, but the sentences before the change kept the old one.
    QVERIFY2(changed < normal * 0.8 && changed > fast,
             qPrintable(
                 QStringLiteral("%1 s between %2 s and %3 s").arg(changed).arg(fast).arg(normal)));
}

void SpeechEngineTest::outgrownWavBecomesRf64() {
    QTemporaryDir dir;
    auto engine = NewEngine();
    QVERIFY(engine->SpeakToFile(0, Sentence, dir.filePath("plain.wav")));
    const SoundFile plain = ReadSoundSamples(dir.filePath("plain.wav"));
    QCOMPARE(plain.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // eSpeak goes to one engine at a time.
    engine.reset();

    // A plain WAV's 4 GiB are a day of speech; a lower limit makes the switch affordable.
    const qint64 limit = 64 * 1024;
    QVERIFY(qint64(plain.samples.size()) * 2 > limit);
    engine = std::make_unique<EspeakSynth>(RenderHelpers::BesideProgram(), limit);
    QVERIFY(engine->SpeakToFile(0, QStringLiteral("你好。"), dir.filePath("short.wav")));
    QCOMPARE(ReadSoundSamples(dir.filePath("short.wav")).format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);

    auto job = engine->StartSpeakToFile(0, Sentence, dir.filePath("big.wav"));
    job->WaitFinished();
    QVERIFY(job->Succeeded());
    QCOMPARE(job->Progress(), 1.0);
    const SoundFile big = ReadSoundSamples(dir.filePath("big.wav"));
    QCOMPARE(big.format, SF_FORMAT_RF64 | SF_FORMAT_PCM_16);
    QCOMPARE(big.rate, 22050);
    QCOMPARE(big.channels, 1);
    // Started over from the first sentence: the same speech as the plain file, whole (eSpeak
    // varies its voice slightly at random, so the lengths differ by a few samples).
    QVERIFY2(
        std::abs(big.Seconds() - plain.Seconds()) < 0.01 * plain.Seconds(),
        qPrintable(QStringLiteral("%1 s against %2 s").arg(big.Seconds()).arg(plain.Seconds())));
    QFile raw(dir.filePath("big.wav"));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.read(4), QByteArray("RF64"));
    QCOMPARE(EntriesOf(dir.path()), (QStringList{"big.wav", "plain.wav", "short.wav"}));
}

void SpeechEngineTest::cancelledRenderLeavesNothing_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    QTest::newRow("earlier file of that name") << true;
}

void SpeechEngineTest::cancelledRenderLeavesNothing() {
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.wav");
    const QByteArray earlier("an earlier file that must survive");
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    auto engine = NewEngine();
    auto job = engine->StartSpeakToFile(0, Sentence.repeated(400), path);
    WaitForProgress(*job);
    QVERIFY(!job->IsFinished());
    job->Cancel();
    job->WaitFinished();
    QVERIFY(job->IsFinished());
    QCOMPARE(job->Result(), FileRenderJob::Outcome::Cancelled);
    QVERIFY(job->Progress() < 1.0);
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        QCOMPARE(EntriesOf(dir.path()), QStringList{"out.wav"});
    } else {
        QVERIFY(EntriesOf(dir.path()).isEmpty());
    }
}

void SpeechEngineTest::renderIntoAnUnwritablePlaceFails_data() {
    QTest::addColumn<QString>("setup");
    QTest::newRow("path under a regular file") << QStringLiteral("file");
    QTest::newRow("folder standing where the file should be") << QStringLiteral("folder");
    QTest::newRow("folder that does not exist") << QStringLiteral("missing");
}

void SpeechEngineTest::renderIntoAnUnwritablePlaceFails() {
    QFETCH(QString, setup);
    QTemporaryDir dir;
    QString path;
    if (setup == "file") {
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        path = dir.filePath("plain/out.wav");
    } else if (setup == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("out.wav"));
        path = dir.filePath("out.wav");
    } else {
        path = dir.filePath("missing/out.wav");
    }
    const QStringList before = EntriesOf(dir.path());
    auto engine = NewEngine();
    auto job = engine->StartSpeakToFile(0, Sentence, path);
    job->WaitFinished();
    QVERIFY(job->IsFinished());
    QCOMPARE(job->Result(), FileRenderJob::Outcome::WriteFailed);
    QCOMPARE(EntriesOf(dir.path()), before);
    if (setup == "folder")
        QVERIFY(EntriesOf(path).isEmpty());
    // The engine goes on working after the failure.
    QVERIFY(engine->SpeakToFile(0, Sentence, dir.filePath("fine.wav")));
}

void SpeechEngineTest::renderOntoAFullDiskFails() {
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath("small");
    QVERIFY(QDir(dir.path()).mkdir("small"));
    // 256 KiB hold about six seconds of speech; the text is much longer.
    TmpfsMount small(mountPoint, QStringLiteral("256k"));
    if (!small.mounted())
        QSKIP("cannot mount a small tmpfs here (needs root)");

    const QString path = mountPoint + "/out.wav";
    auto engine = NewEngine();
    auto job = engine->StartSpeakToFile(0, Sentence.repeated(10), path);
    job->WaitFinished();
    QCOMPARE(job->Result(), FileRenderJob::Outcome::WriteFailed);
    QVERIFY(EntriesOf(mountPoint).isEmpty());
    // A text that fits still goes through.
    QVERIFY(engine->SpeakToFile(0, QStringLiteral("你好。"), path));
    QVERIFY(ReadSoundSamples(path).Seconds() > 0.3);
}

void SpeechEngineTest::idleCallsAndDoubleDestroyAreHarmless() {
    QTemporaryDir dir;
    auto engine = NewEngine();
    engine->Stop();
    engine->Speak(0, QString());
    engine->Speak(0, QStringLiteral(" \n\r\n "));
    QTRY_VERIFY(!engine->IsSpeaking());
    engine->Stop();
    engine->SetRate(100);
    engine->SetRate(-100);
    // An empty text makes a valid, empty WAV file.
    QVERIFY(engine->SpeakToFile(0, QString(), dir.filePath("empty.wav")));
    const SoundFile empty = ReadSoundSamples(dir.filePath("empty.wav"));
    QVERIFY(empty.opened);
    QCOMPARE(empty.frames, 0);

    engine->Destroy();
    engine->Destroy();
    // Nothing may follow Destroy, but nothing may hang or crash either.
    engine->Stop();
    engine->Speak(0, Sentence);
    QVERIFY(!engine->IsSpeaking());
    auto job = engine->StartSpeakToFile(0, Sentence, dir.filePath("late.wav"));
    QVERIFY(job->IsFinished());
    QVERIFY(!job->Succeeded());
    QVERIFY(engine->PhonemesOf(Sentence).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("late.wav")));
}

void SpeechEngineTest::onlyOneEngineUsesEspeakAtATime() {
    QTemporaryDir dir;
    auto first = NewEngine();
    QVERIFY(first->Prepare());
    {
        std::unique_ptr<SpeechSynth> second = SpeechSynth::Create();
        QVERIFY(!second->Prepare());
        QVERIFY(second->ListVoices().isEmpty());
        second->SelectVoice(QStringLiteral("普通话（男声）"));
        second->Speak(0, Sentence);
        auto job = second->StartSpeakToFile(0, Sentence, dir.filePath("second.wav"));
        job->WaitFinished();
        QCOMPARE(job->Result(), FileRenderJob::Outcome::NoVoiceData);
        QVERIFY(!QFile::exists(dir.filePath("second.wav")));
        // Destroyed by its destructor.
    }
    QVERIFY(first->PhonemesOf(QStringLiteral("好")).contains(QStringLiteral("X'Au214")));
    first->Destroy();
    // Once the first has gone, a new engine has eSpeak to itself.
    auto third = NewEngine();
    QVERIFY(third->Prepare());
    QVERIFY(third->SpeakToFile(0, Sentence, dir.filePath("third.wav")));
}

void SpeechEngineTest::warmUpIsHandedToTheNextEngineOnce() {
    const QList<VoiceChoice> choices = VoiceChoicesOfThisMachine();
    QVERIFY(!choices.isEmpty());
    // While an engine holds eSpeak, a warm-up leaves it alone.
    {
        auto holder = NewEngine();
        QVERIFY(holder->Prepare());
        holder->SelectVoice(QStringLiteral("粤语（女声）"));
        bool asked = false;
        EspeakLibrary::WarmUp([&asked](const QList<EngineVoice> &) {
            asked = true;
            return QByteArray("cmn");
        });
        QVERIFY(!asked);
        QVERIFY(EspeakLibrary::TakeWarmedVoice().isEmpty());
        QVERIFY(holder->PhonemesOf(QStringLiteral("今天")).contains(QStringLiteral("g'a1m")));
        holder->Destroy();
    }
    // With nobody holding it, the voice it loaded is handed over once.
    QList<EngineVoice> listed;
    EspeakLibrary::WarmUp([&listed](const QList<EngineVoice> &voices) {
        listed = voices;
        return QByteArray("cmn");
    });
    QVERIFY(std::any_of(listed.begin(), listed.end(),
                        [](const EngineVoice &voice) { return voice.identifier == "sit/cmn"; }));
    QCOMPARE(EspeakLibrary::TakeWarmedVoice(), QByteArray("cmn"));
    QVERIFY(EspeakLibrary::TakeWarmedVoice().isEmpty());
    // An engine that follows the program's own warm-up lists the same voices, starts with the
    // first and reads Mandarin with it.
    WarmUpEspeak();
    auto engine = NewEngine();
    QVERIFY(engine->Prepare());
    QStringList names;
    for (const VoiceChoice &choice : choices)
        names.append(choice.name);
    QCOMPARE(engine->ListVoices(), names);
    QCOMPARE(engine->CurrentEngineVoice(), QString::fromUtf8(choices.first().engineVoice));
    QVERIFY(engine->PhonemesOf(QStringLiteral("今天")).contains(QStringLiteral("tS;'i55n")));
    QVERIFY(EspeakLibrary::TakeWarmedVoice().isEmpty());
    engine->Destroy();
}

void SpeechEngineTest::engineWithoutVoiceDataIsHarmless() {
    if (IsChildRun(NoDataChild)) {
        // In the child: eSpeak finds no data at all.
        QTemporaryDir dir;
        std::unique_ptr<SpeechSynth> engine = SpeechSynth::Create();
        QVERIFY(!engine->Prepare());
        QVERIFY(engine->ListVoices().isEmpty());
        engine->SelectVoice(QStringLiteral("普通话（男声）"));
        engine->SetRate(3);
        engine->Speak(0, Sentence);
        engine->Stop();
        auto job = engine->StartSpeakToFile(0, Sentence, dir.filePath("out.wav"));
        job->WaitFinished();
        QCOMPARE(job->Result(), FileRenderJob::Outcome::NoVoiceData);
        QVERIFY(EntriesOf(dir.path()).isEmpty());
        engine->Destroy();
        return;
    }
    // eSpeak keeps its state in the process, so the missing data is tried in a child process.
    QTemporaryDir emptyData;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ESPEAK_DATA_PATH", emptyData.path());
    VerifyChildTest(RunThisTestInChild(NoDataChild, environment, 60000));
}

// ---- through the private sound server ----

void SpeechEngineTest::readingGoesToTheOutputTheEngineIsGiven() {
    QTemporaryDir dir;
    RecordedSound sound;
    EspeakSynth engine(RenderHelpers::BesideProgram(), SoundFileSink::WavDataLimit,
                       sound.MakeSource());
    const QString text = Sentence + Sentence;
    QVERIFY(engine.SpeakToFile(0, text, dir.filePath("text.wav")));
    const SoundFile file = ReadSoundSamples(dir.filePath("text.wav"));
    QVERIFY(file.frames > 0);

    QObject context;
    QList<ReadingEvent> events;
    engine.SetReadingEventHandler(&context, [&](const ReadingEvent &event) { events << event; });
    engine.Speak(0, text);
    QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty() && events.last().kind == ReadingEvent::Kind::Ended,
                             20000);
    QTRY_VERIFY(!engine.IsSpeaking());
    QVERIFY(engine.FirstAudioTime().has_value());
    QCOMPARE(sound.Calls(), QStringList({QStringLiteral("Open:%1").arg(file.rate), "Close"}));

    // What the output was given is the text's speech: as long as the file of it, less the pause
    // a file keeps after its last sentence, and not silent.
    const QList<qint16> heard = sound.Samples();
    QVERIFY2(
        heard.size() > file.frames * 0.9 && heard.size() <= file.frames * 1.02,
        qPrintable(
            QStringLiteral("%1 samples heard, %2 in the file").arg(heard.size()).arg(file.frames)));
    double energy = 0;
    for (qint16 sample : heard)
        energy += double(sample) * sample;
    QVERIFY(std::sqrt(energy / heard.size()) > 300);
    // Every sentence was announced, in order, before the end.
    QVERIFY(events.size() >= 3);
    QCOMPARE(events.first().kind, ReadingEvent::Kind::Sentence);
    for (qsizetype i = 1; i + 1 < events.size(); ++i) {
        QCOMPARE(events[i].kind, ReadingEvent::Kind::Sentence);
        QVERIFY(events[i].start >= events[i - 1].end);
    }
    QCOMPARE(events.first().start, 0);
    QCOMPARE(events[events.size() - 2].end, text.size());
}

void SpeechEngineTest::outputThatCannotOpenIsReported() {
    RecordedSound sound;
    sound.log->opens = false;
    EspeakSynth engine(RenderHelpers::BesideProgram(), SoundFileSink::WavDataLimit,
                       sound.MakeSource());
    std::atomic<int> failures{0};
    engine.SetOutputFailureHandler([&failures] { ++failures; });
    engine.Speak(0, Sentence);
    QTRY_COMPARE(failures.load(), 1);
    QTRY_VERIFY(!engine.IsSpeaking());
    QVERIFY(sound.Samples().isEmpty());
    QVERIFY(!engine.FirstAudioTime().has_value());
}

void SpeechEngineTest::shortTextPlaysOutAndEnds() {
    if (SinkRecorder::SinkName().isEmpty())
        QSKIP("no private sound server (run under scripts/test-env)");
    QTemporaryDir dir;
    auto engine = NewEngine();
    QVERIFY(engine->SpeakToFile(0, Sentence, dir.filePath("sentence.wav")));
    const double seconds = ReadSoundSamples(dir.filePath("sentence.wav")).Seconds();

    SinkRecorder recorder;
    QVERIFY(recorder.Start());
    QElapsedTimer timer;
    timer.start();
    engine->Speak(0, Sentence);
    QTRY_VERIFY_WITH_TIMEOUT(!engine->IsSpeaking(), int(seconds * 1000) + 5000);
    const double playedFor = timer.elapsed() / 1000.0;
    // The device was closed only after the sentence had played out, not when eSpeak finished
    // making it (a thousand times faster than that).
    QVERIFY2(playedFor > seconds * 0.9,
             qPrintable(QStringLiteral("%1 s for %2 s of speech").arg(playedFor).arg(seconds)));
    // The recorder runs behind the sink.
    QTRY_VERIFY2_WITH_TIMEOUT(recorder.Rms(0, recorder.SampleCount()) > 0.01,
                              "nothing reached the sink", 15000);
    recorder.Stop();
}

void SpeechEngineTest::exportDuringAReadingStopsTheReading() {
    if (SinkRecorder::SinkName().isEmpty())
        QSKIP("no private sound server (run under scripts/test-env)");
    QTemporaryDir dir;
    auto engine = NewEngine();
    engine->Speak(0, Sentence.repeated(40));
    QTRY_VERIFY_WITH_TIMEOUT(engine->FirstAudioTime().has_value(), 5000);
    QVERIFY(engine->IsSpeaking());
    QVERIFY(engine->SpeakToFile(0, Sentence, dir.filePath("export.wav")));
    QVERIFY(!engine->IsSpeaking());
    QVERIFY(ReadSoundSamples(dir.filePath("export.wav")).Seconds() > 1);
}

QTEST_GUILESS_MAIN(SpeechEngineTest)
#include "test_speech_engine.moc"
