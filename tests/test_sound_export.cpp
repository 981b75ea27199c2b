// SPDX-License-Identifier: GPL-3.0-or-later
// Sound file export in every format, rendered by helper processes side by side.
#include "engine/EspeakSynth.h"
#include "soundfiles/Id3Tag.h"
#include "soundfiles/Mp3Frames.h"
#include "support/ChildProcess.h"
#include "support/SoundFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// About three and a half minutes of speech in many sentences: several ranges for the helpers.
QString LongChineseText() {
    const QStringList sentences = {
        QStringLiteral("今天天气很好，我们一起去公园散步吧。"),
        QStringLiteral("他说：“明天再来，我还有很多话要讲。”"),
        QStringLiteral("这本书讲的是一个很长的故事，主人公走遍了全国的山山水水。"),
        QStringLiteral("你好吗？"),
        QStringLiteral("银行的行长在会上发言，大家都认真地听着。"),
        QStringLiteral("最后一句话在这里结束！"),
    };
    QString text = QStringLiteral("第一章　出发\n");
    for (int round = 0; round < 8; ++round)
        text += sentences.join(QString()) + u'\n';
    return text;
}

// What `soxi` says about a file, with -a its tags as "Name=value" lines.
QString Soxi(const QString &option, const QString &path) {
    const ProcessRun soxi = RunProcess(QStringLiteral("soxi"), {option, path});
    if (!soxi.Succeeded())
        return QStringLiteral("soxi failed: ") + soxi.Errors();
    return soxi.Output().trimmed();
}

// Lengths in samples of the stretches of speech between pauses of at least 60 ms.
QList<qsizetype> SpeechStretches(const QList<qint16> &samples, int rate) {
    const qsizetype pause = rate * 60 / 1000;
    QList<qsizetype> stretches;
    qsizetype start = -1;
    qsizetype quietSince = -1;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const bool loud = std::abs(samples[i]) > 400;
        if (loud) {
            if (start < 0)
                start = i;
            quietSince = -1;
        } else if (start >= 0) {
            if (quietSince < 0)
                quietSince = i;
            if (i - quietSince >= pause) {
                stretches.append(quietSince - start);
                start = -1;
            }
        }
    }
    if (start >= 0)
        stretches.append(samples.size() - start);
    return stretches;
}

int LargestStep(const QList<qint16> &samples) {
    int largest = 0;
    for (qsizetype i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(int(samples[i]) - int(samples[i - 1])));
    return largest;
}

// True when this process has no child left, running or unreaped.
bool NoChildLeft() {
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// This process's render helpers that are running now.
QList<pid_t> RunningHelpers() {
    QList<pid_t> helpers;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        const QByteArray stat = ReadBytes(proc.filePath(entry + QStringLiteral("/stat")));
        // pid (name) state ppid …: the name may hold blanks, the last ')' ends it.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (stat.contains("(tovik-render)") && fields.size() > 1 && fields[1].toInt() == ::getpid())
            helpers.append(pid);
    }
    return helpers;
}

RenderHelpers HelpersBesideTest(int count) {
    RenderHelpers helpers = RenderHelpers::BesideProgram();
    helpers.count = count;
    return helpers;
}

FileRenderJob::Outcome Render(EspeakSynth &engine, const QString &text,
                              const SoundFileRequest &file) {
    auto job = engine.StartSpeakToFile(0, text, file);
    job->WaitFinished();
    return job->Result();
}

} // namespace

class SoundExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void formatsOpenInOtherTools_data();
    void formatsOpenInOtherTools();
    void helpersJoinTheirRangesInOrderWithoutClicks_data();
    void helpersJoinTheirRangesInOrderWithoutClicks();
    void mp3PiecesJoinIntoOneStream();
    void informationFrameIsDropped_data();
    void informationFrameIsDropped();
    void cancelEndsEveryHelperAndLeavesNoFile();
    void brokenHelperFailsTheExport_data();
    void brokenHelperFailsTheExport();
    void helperKilledMidExportLeavesTheEarlierFile_data();
    void helperKilledMidExportLeavesTheEarlierFile();
    void missingHelperLeavesTheWorkToTheProgram();

private:
    QTemporaryDir dir_;
    QString text_;
    SoundTags tags_;
    SoundFile wav_;
};

void SoundExportTest::initTestCase() {
    QVERIFY(QFile::exists(HelpersBesideTest(2).path));
    text_ = LongChineseText();
    tags_ = SoundTags::ForExport(text_, QStringLiteral("普通话（女声）"), QDate(2026, 12, 13));
    EspeakSynth engine(HelpersBesideTest(2));
    QVERIFY(engine.Prepare());
    const QString path = dir_.filePath(QStringLiteral("参照.wav"));
    QCOMPARE(Render(engine, text_, {path, SoundFormat::Wav, tags_}),
             FileRenderJob::Outcome::Written);
    wav_ = ReadSoundSamples(path);
    QCOMPARE(wav_.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    QVERIFY2(wav_.frames > 120 * 22050, qPrintable(QString::number(wav_.frames)));
}

void SoundExportTest::formatsOpenInOtherTools_data() {
    QTest::addColumn<SoundFormat>("format");
    QTest::addColumn<int>("container");
    QTest::addColumn<QString>("soxiType");
    QTest::newRow("WAV") << SoundFormat::Wav << int(SF_FORMAT_WAV) << "wav";
    QTest::newRow("MP3") << SoundFormat::Mp3 << int(SF_FORMAT_MPEG) << "mp3";
    QTest::newRow("Ogg Vorbis") << SoundFormat::OggVorbis << int(SF_FORMAT_OGG) << "vorbis";
    QTest::newRow("FLAC") << SoundFormat::Flac << int(SF_FORMAT_FLAC) << "flac";
}

void SoundExportTest::formatsOpenInOtherTools() {
    QFETCH(SoundFormat, format);
    QFETCH(int, container);
    QFETCH(QString, soxiType);
    const QString path = dir_.filePath(QStringLiteral("小说.") + SoundFormats::Suffix(format));
    {
        EspeakSynth engine(HelpersBesideTest(2));
        QCOMPARE(Render(engine, text_, {path, format, tags_}), FileRenderJob::Outcome::Written);
    }
    const SoundFile sound = ReadSoundSamples(path);
    QCOMPARE(sound.format & SF_FORMAT_TYPEMASK, container);
    QCOMPARE(sound.rate, 22050);
    QCOMPARE(sound.channels, 1);
    const double wavSeconds = double(wav_.frames) / 22050;
    const double seconds = double(sound.frames) / 22050;
    QVERIFY2(std::abs(seconds - wavSeconds) <= wavSeconds * 0.01,
             qPrintable(QStringLiteral("%1 s against %2 s").arg(seconds).arg(wavSeconds)));

    QCOMPARE(Soxi(QStringLiteral("-t"), path), soxiType);
    QCOMPARE(Soxi(QStringLiteral("-r"), path), QStringLiteral("22050"));
    QCOMPARE(Soxi(QStringLiteral("-c"), path), QStringLiteral("1"));
    const double soxiSeconds = Soxi(QStringLiteral("-D"), path).toDouble();
    QVERIFY2(
        std::abs(soxiSeconds - wavSeconds) <= wavSeconds * 0.01,
        qPrintable(QStringLiteral("soxi: %1 s against %2 s").arg(soxiSeconds).arg(wavSeconds)));

    // The tags read back: MP3's through soxi (libsndfile reads no UTF-16 ID3 texts), the
    // others' through libsndfile, and soxi shows the Vorbis comments too.
    QCOMPARE(tags_.title, QStringLiteral("第一章　出发"));
    if (format == SoundFormat::Mp3) {
        const QStringList said = Soxi(QStringLiteral("-a"), path).split(u'\n');
        QVERIFY2(said.contains(QStringLiteral("Title=第一章　出发")), qPrintable(said.join(u'|')));
        QVERIFY(said.contains(QStringLiteral("Artist=Tovik朗读助手")));
        QVERIFY2(said.contains(QStringLiteral("Year=2026-12-13")), qPrintable(said.join(u'|')));
        // soxi leaves the comment out; mutagen lists every frame.
        const ProcessRun frames =
            RunProcess(QStringLiteral("mid3v2"), {QStringLiteral("-l"), path});
        QVERIFY(frames.finished);
        const QString listed = frames.Output();
        QVERIFY2(listed.contains(QStringLiteral("COMM==chi=普通话（女声）")), qPrintable(listed));
        return;
    }
    QCOMPARE(sound.strings.value(SF_STR_TITLE), tags_.title);
    QCOMPARE(sound.strings.value(SF_STR_ARTIST), QStringLiteral("Tovik朗读助手"));
    QCOMPARE(sound.strings.value(SF_STR_COMMENT), QStringLiteral("普通话（女声）"));
    QCOMPARE(sound.strings.value(SF_STR_DATE), QStringLiteral("2026-12-13"));
    if (format != SoundFormat::Wav)
        QVERIFY(Soxi(QStringLiteral("-a"), path).contains(QStringLiteral("第一章　出发")));
}

// eSpeak NG carries the phase of its voice from one sentence to the next, so a range rendered
// in a helper of its own differs from the same range after the earlier ones by a few samples.
// Joined in order, the helpers' ranges must still be the same speech: the same stretches in
// the same order, and no step between two samples beyond the speech's own.
// For MP3 the helpers encode their ranges themselves: the frames of separate encoders joined.
void SoundExportTest::helpersJoinTheirRangesInOrderWithoutClicks_data() {
    QTest::addColumn<SoundFormat>("format");
    QTest::newRow("WAV") << SoundFormat::Wav;
    QTest::newRow("MP3") << SoundFormat::Mp3;
}

void SoundExportTest::helpersJoinTheirRangesInOrderWithoutClicks() {
    QFETCH(SoundFormat, format);
    const QString suffix = u'.' + SoundFormats::Suffix(format);
    const QString together = dir_.filePath(QStringLiteral("一个进程") + suffix);
    const QString shared = dir_.filePath(QStringLiteral("两个进程") + suffix);
    {
        EspeakSynth engine(RenderHelpers{});
        QCOMPARE(Render(engine, text_, {together, format, {}}), FileRenderJob::Outcome::Written);
    }
    {
        EspeakSynth engine(HelpersBesideTest(2));
        QCOMPARE(Render(engine, text_, {shared, format, {}}), FileRenderJob::Outcome::Written);
    }
    const SoundFile one = ReadSoundSamples(together);
    const SoundFile two = ReadSoundSamples(shared);
    QVERIFY(!one.samples.isEmpty());
    QVERIFY(std::abs(two.samples.size() - one.samples.size()) <= one.samples.size() / 200);

    const QList<qsizetype> oneStretches = SpeechStretches(one.samples, 22050);
    const QList<qsizetype> twoStretches = SpeechStretches(two.samples, 22050);
    QVERIFY2(oneStretches.size() > 40, qPrintable(QString::number(oneStretches.size())));
    QCOMPARE(twoStretches.size(), oneStretches.size());
    for (qsizetype i = 0; i < oneStretches.size(); ++i) {
        // A few hundredths of a second apart at most, never a sentence too many or too few.
        QVERIFY2(std::abs(twoStretches[i] - oneStretches[i]) <= 22050 / 25,
                 qPrintable(QStringLiteral("stretch %1: %2 against %3")
                                .arg(i)
                                .arg(twoStretches[i])
                                .arg(oneStretches[i])));
    }
    // A click in a pause would have made a stretch of its own above. Inside the speech, the
    // steps are the voice's own: which helper rendered which range changes them by a tenth or
    // so (MP3's separate encoders add to that), a cut through a waveform would reach twice its
    // height.
    const int oneLargest = LargestStep(one.samples);
    const int twoLargest = LargestStep(two.samples);
    QVERIFY2(twoLargest <= oneLargest * 5 / 4,
             qPrintable(QStringLiteral("%1 against %2").arg(twoLargest).arg(oneLargest)));
}

// Two pieces encoded apart, behind a tag, decode as one stream as long as both, and nothing in
// the file claims the length of a piece for the whole.
void SoundExportTest::mp3PiecesJoinIntoOneStream() {
    const QList<qint16> speech = wav_.samples.first(22050 * 20);
    QByteArray joined = Id3v23Tag(tags_);
    for (const QList<qint16> &piece : {speech.first(22050 * 12), speech.sliced(22050 * 12)}) {
        Mp3Frames::PieceEncoder encoder(22050);
        QVERIFY(encoder.Write(piece.constData(), piece.size()));
        const std::optional<QByteArray> frames = encoder.Finish();
        QVERIFY(frames && !frames->isEmpty());
        QCOMPARE(quint8(frames->at(0)), quint8(0xFF));
        QVERIFY(!frames->contains("Info") && !frames->contains("Xing"));
        joined += *frames;
    }
    const QString path = dir_.filePath(QStringLiteral("两段.mp3"));
    WriteBytes(path, joined);
    const SoundFile sound = ReadSoundSamples(path);
    QCOMPARE(sound.format & SF_FORMAT_TYPEMASK, int(SF_FORMAT_MPEG));
    // Each encoder adds its start-up delay and fills up its last frame: here about an eighth of
    // a second, six frames of 576 samples at most.
    const qsizetype extra = sound.frames - speech.size();
    QVERIFY2(extra >= 0 && extra <= 2 * 6 * 576, qPrintable(QString::number(extra)));
    QVERIFY2(std::abs(Soxi(QStringLiteral("-D"), path).toDouble() - 20.0) < 0.3,
             qPrintable(Soxi(QStringLiteral("-D"), path)));
    QVERIFY(Soxi(QStringLiteral("-a"), path).contains(QStringLiteral("Title=第一章　出发")));

    // A piece without a single sample is no frames at all, not a failure.
    Mp3Frames::PieceEncoder silent(22050);
    const std::optional<QByteArray> none = silent.Finish();
    QVERIFY(none);
    QVERIFY2(none->isEmpty(), qPrintable(QString::number(none->size())));
}

void SoundExportTest::informationFrameIsDropped_data() {
    // A 56 kbit/s MPEG-2 layer III mono frame at 22,050 Hz is 182 bytes; its side information
    // takes 9 bytes after the 4 of the header.
    const auto frame = [](const char *mark, char fill) {
        QByteArray bytes = QByteArray::fromHex("fff370c4") + QByteArray(9, '\0') + mark;
        bytes += QByteArray(182 - bytes.size(), fill);
        return bytes;
    };
    const QByteArray audio = frame("\x11\x22\x33\x44", 'a') + frame("\x55\x66\x77\x00", 'b');
    QByteArray tag = QByteArray("ID3\x03\x00\x00", 6) + QByteArray::fromHex("00000105");
    tag += QByteArray(133, 't');
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("Info frame") << frame("Info", 'i') + audio << true << audio;
    QTest::newRow("Xing frame") << frame("Xing", 'x') + audio << true << audio;
    QTest::newRow("tag and Info frame") << tag + frame("Info", 'i') + audio << true << audio;
    QTest::newRow("audio only") << audio << true << audio;
    QTest::newRow("not MPEG") << QByteArray("RIFF....WAVEfmt ") << false
                              << QByteArray("RIFF....WAVEfmt ");
    QTest::newRow("cut short") << QByteArray::fromHex("fff3") << false
                               << QByteArray::fromHex("fff3");
}

void SoundExportTest::informationFrameIsDropped() {
    QFETCH(QByteArray, stream);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, left);
    QCOMPARE(Mp3Frames::DropInformationFrame(stream), accepted);
    QCOMPARE(stream, left);
}

void SoundExportTest::cancelEndsEveryHelperAndLeavesNoFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("长篇.mp3"));
    EspeakSynth engine(HelpersBesideTest(2));
    auto job = engine.StartSpeakToFile(0, text_.repeated(20), {path, SoundFormat::Mp3, tags_});
    QTRY_VERIFY_WITH_TIMEOUT(job->Progress() > 0.02, 60000);
    job->Cancel();
    QTRY_VERIFY_WITH_TIMEOUT(job->IsFinished(), 10000);
    QCOMPARE(job->Result(), FileRenderJob::Outcome::Cancelled);
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QVERIFY(NoChildLeft());
}

void SoundExportTest::brokenHelperFailsTheExport_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("dies with work in hand") << QByteArray("head -c 600 >/dev/null\nexit 3\n");
    QTest::newRow("hangs") << QByteArray("exec sleep 600\n");
    QTest::newRow("speaks nonsense") << QByteArray("head -c 600 >/dev/null\nprintf 'Zzzzzzzzz'\n"
                                                   "exec sleep 600\n");
    QTest::newRow("sends half a sample")
        << QByteArray("head -c 600 >/dev/null\nprintf 'A\\001\\000\\000\\000x'\nexec sleep 600\n");
}

void SoundExportTest::brokenHelperFailsTheExport() {
    QFETCH(QByteArray, script);
    QTemporaryDir folder;
    const QString helper = folder.filePath(QStringLiteral("tovik-render"));
    WriteBytes(helper, "#!/bin/sh\n" + script);
    QVERIFY(QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // An earlier file of the name stays whole.
    const QString path = folder.filePath(QStringLiteral("旧的.ogg"));
    WriteBytes(path, "earlier export");

    EspeakSynth engine(RenderHelpers{helper, 2, std::chrono::milliseconds(500)});
    // Told apart from a folder or disk that fails: the helper is to blame.
    QCOMPARE(Render(engine, text_, {path, SoundFormat::OggVorbis, tags_}),
             FileRenderJob::Outcome::HelperEnded);
    QCOMPARE(ReadBytes(path), QByteArray("earlier export"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"tovik-render", "旧的.ogg"}));
    QVERIFY(NoChildLeft());
}

void SoundExportTest::helperKilledMidExportLeavesTheEarlierFile_data() {
    QTest::addColumn<SoundFormat>("format");
    QTest::addColumn<int>("signal");
    QTest::newRow("WAV, killed") << SoundFormat::Wav << SIGKILL;
    QTest::newRow("MP3, crashed") << SoundFormat::Mp3 << SIGSEGV;
}

void SoundExportTest::helperKilledMidExportLeavesTheEarlierFile() {
    QFETCH(SoundFormat, format);
    QFETCH(int, signal);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("旧的.") + SoundFormats::Suffix(format));
    WriteBytes(path, "earlier export");
    EspeakSynth engine(HelpersBesideTest(2));
    auto job = engine.StartSpeakToFile(0, text_.repeated(20), {path, format, tags_});
    QTRY_VERIFY_WITH_TIMEOUT(job->Progress() > 0.02, 60000);
    const QList<pid_t> helpers = RunningHelpers();
    QVERIFY(!helpers.isEmpty());
    QCOMPARE(::kill(helpers.first(), signal), 0);
    QTRY_VERIFY_WITH_TIMEOUT(job->IsFinished(), 10000);
    QCOMPARE(job->Result(), FileRenderJob::Outcome::HelperEnded);
    QCOMPARE(ReadBytes(path), QByteArray("earlier export"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QFileInfo(path).fileName()});
    QVERIFY(NoChildLeft());
}

void SoundExportTest::missingHelperLeavesTheWorkToTheProgram() {
    const QString path = dir_.filePath(QStringLiteral("无助手.flac"));
    EspeakSynth engine(RenderHelpers{QStringLiteral("/nonexistent/tovik-render"), 2});
    QCOMPARE(Render(engine, text_, {path, SoundFormat::Flac, tags_}),
             FileRenderJob::Outcome::Written);
    const SoundFile sound = ReadSoundSamples(path);
    QVERIFY(std::abs(sound.frames - wav_.frames) <= wav_.frames / 100);
}

QTEST_GUILESS_MAIN(SoundExportTest)
#include "test_sound_export.moc"
