// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_speech_engine/SpeechEngineTest.h"

// Renders three sentences to a file, checks the WAV header through the test's own reader and, when
// the tools are installed, through soxi, then compares its length with what the espeak-ng command
// makes of the same text in the Mandarin pinyin voice.
void SpeechEngineTest::renderedFileMatchesTheEspeakCommand() {
    QTemporaryDir dir;
    const QString text = Sentence.repeated(3);
    auto engine = NewEngine();
    const QString ours = dir.filePath("ours.wav");
    auto job = engine->StartSpeakToFile(0, text, ours);
    job->WaitFinished();
    QVERIFY(job->IsFinished());
    QVERIFY(job->Succeeded());
    // Progress must reach exactly 1.0 once the job succeeds; a job that stopped short of the last
    // sentence would report less.
    QCOMPARE(job->Progress(), 1.0);

    const SoundFile wav = ReadSoundSamples(ours);
    QVERIFY(wav.opened);
    QCOMPARE(wav.rate, 22050);
    QCOMPARE(wav.channels, 1);
    // A plain PCM WAV, not the extensible kind (SF_FORMAT_WAVEX) that many readers refuse.
    QCOMPARE(wav.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // Three repeats of the sentence must give more than three seconds; an empty or truncated file
    // fails here before the reference run.
    QVERIFY(wav.Seconds() > 3);
    const QString soxi = QStandardPaths::findExecutable(QStringLiteral("soxi"));
    if (!soxi.isEmpty()) {
        // soxi is a second, independent reader of the header; each option asks for one property
        // (type, sample rate, channels, bits per sample), and its trimmed output must match the
        // paired value.
        for (const auto &[option, value] : {std::pair{"-t", "wav"}, std::pair{"-r", "22050"},
                                            std::pair{"-c", "1"}, std::pair{"-b", "16"}}) {
            const ProcessRun sox = RunProcess(soxi, {option, ours});
            QVERIFY(sox.finished);
            QCOMPARE(sox.Output().trimmed(), QString(value));
        }
    }
    // Only the output itself may remain in the folder, so any scratch file the rendering used must
    // be gone once the job is finished.
    QVERIFY(EntriesOf(dir.path()) == QStringList{"ours.wav"});

    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (espeak.isEmpty())
        QSKIP("the espeak-ng command is not installed");
    const QString theirs = dir.filePath("theirs.wav");
    // Same text, voice given with -v, written by -w straight to a WAV file, so the reference
    // length comes from the command-line tool alone.
    QVERIFY(RunProcess(espeak, {"-v", "cmn-latn-pinyin", "-w", theirs, text}).Succeeded());
    const double reference = ReadSoundSamples(theirs).Seconds();
    QVERIFY(reference > 3);
    // A 15% margin on the reference: with a 4 s reference, anything from 3.4 s to 4.6 s passes,
    // which leaves room for the random variation between runs.
    QVERIFY2(std::abs(wav.Seconds() - reference) < 0.15 * reference,
             qPrintable(QStringLiteral("%1 s against %2 s").arg(wav.Seconds()).arg(reference)));
}

void SpeechEngineTest::rateChangesTheLengthOfSpeech() {
    QTemporaryDir dir;
    auto engine = NewEngine();
    // Rates are in rising order, so each file must come out shorter than the one before it; index
    // 2 is rate 0, the normal speed.
    const QList<int> rates{-12, -6, 0, 4, 8};
    QList<double> seconds;
    for (int rate : rates) {
        engine->SetRate(rate);
        const QString path = dir.filePath(QStringLiteral("rate%1.wav").arg(rate));
        // SetRate must take effect for the next rendering without recreating the engine.
        QVERIFY(engine->SpeakToFile(0, Sentence, path));
        seconds << ReadSoundSamples(path).Seconds();
    }
    // Each step up in rate must cut the length by more than 5%; with 10 s at one rate, the next
    // must be under 9.5 s.
    for (qsizetype i = 1; i < seconds.size(); ++i) {
        QVERIFY2(seconds[i] < seconds[i - 1] * 0.95,
                 qPrintable(QStringLiteral("rate %1: %2 s, rate %3: %4 s")
                                .arg(rates[i - 1])
                                .arg(seconds[i - 1])
                                .arg(rates[i])
                                .arg(seconds[i])));
    }
    const double normal = seconds[2];
    // The extremes must differ clearly from normal: at rate 8 under 60% of the normal length, at
    // rate -12 over 160%.
    QVERIFY2(seconds.last() < normal * 0.6, qPrintable(QString::number(seconds.last())));
    QVERIFY2(seconds.first() > normal * 1.6, qPrintable(QString::number(seconds.first())));
}

void SpeechEngineTest::rateChangeAppliesDuringARendering() {
    QTemporaryDir dir;
    const QString text = Sentence.repeated(40);
    auto engine = NewEngine();
    // Two reference renderings of the same 40 sentences, one at rate 0 and one at rate 8, bound
    // the length of the mixed one.
    QVERIFY(engine->SpeakToFile(0, text, dir.filePath("normal.wav")));
    engine->SetRate(8);
    QVERIFY(engine->SpeakToFile(0, text, dir.filePath("fast.wav")));
    // Back to rate 0 before the mixed rendering, so only the change made during the job can speed
    // it up.
    engine->SetRate(0);

    auto job = engine->StartSpeakToFile(0, text, dir.filePath("changed.wav"));
    // The rate change must come after the rendering has really begun, otherwise the whole file
    // would simply be at the new rate.
    WaitForProgress(*job);
    engine->SetRate(8);
    // Progress is read right after the change, so it tells how much of the text had already been
    // made at the old rate.
    const double progressAtChange = job->Progress();
    job->WaitFinished();
    QVERIFY(job->Succeeded());
    // With more than half already rendered at rate 0, the result could legitimately exceed 80% of
    // normal, so the check below would say nothing.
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
    // A sentence that fits the default limit is written as an ordinary 16-bit PCM WAV.
    QCOMPARE(plain.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // eSpeak goes to one engine at a time.
    engine.reset();

    // A plain WAV's 4 GiB are a day of speech; a lower limit makes the switch affordable.
    const qint64 limit = 64 * 1024;
    // Two bytes per 16-bit mono sample: the plain sentence's data must exceed the 64 KiB limit
    // (about 1.5 s at 22050 Hz), so the same sentence outgrows it in the next engine.
    QVERIFY(qint64(plain.samples.size()) * 2 > limit);
    // The third argument sets the data size at which the engine stops writing plain WAV.
    engine =
        std::make_unique<EspeakSynth>(RenderHelpersBesideTest(), ReadingTableBesideTest(), limit);
    QVERIFY(engine->SpeakToFile(0, QStringLiteral("你好。"), dir.filePath("short.wav")));
    // A short greeting stays under the limit, so a lower limit alone does not turn every file into
    // RF64.
    QCOMPARE(ReadSoundSamples(dir.filePath("short.wav")).format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);

    auto job = engine->StartSpeakToFile(0, Sentence, dir.filePath("big.wav"));
    job->WaitFinished();
    QVERIFY(job->Succeeded());
    QCOMPARE(job->Progress(), 1.0);
    const SoundFile big = ReadSoundSamples(dir.filePath("big.wav"));
    // Once past the limit the file is RF64 with the same sample format, rate and channel count.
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
    // The first four bytes of the file name its container, so this reads the header directly
    // rather than trusting the reader's format code.
    QCOMPARE(raw.read(4), QByteArray("RF64"));
    // No partial plain WAV from the first attempt is left next to the three finished files.
    QCOMPARE(EntriesOf(dir.path()), (QStringList{"big.wav", "plain.wav", "short.wav"}));
}

void SpeechEngineTest::cancelledRenderLeavesNothing_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    // The second row puts a file at the target path first, to show that a cancelled job does not
    // overwrite or delete it.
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
    // 400 repeats keep the rendering running long enough for the cancel to land mid-way.
    auto job = engine->StartSpeakToFile(0, Sentence.repeated(400), path);
    WaitForProgress(*job);
    // A job that had already finished would prove nothing about cancelling, so this must still be
    // running.
    QVERIFY(!job->IsFinished());
    job->Cancel();
    job->WaitFinished();
    QVERIFY(job->IsFinished());
    QCOMPARE(job->Result(), FileRenderJob::Outcome::Cancelled);
    // A cancelled job never reports full progress.
    QVERIFY(job->Progress() < 1.0);
    // The earlier file must keep its exact bytes and be the only entry; without one, the folder
    // must be empty, with no partial WAV left behind.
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
    // Three ways a path cannot be written: its parent is a regular file, a folder occupies the
    // file's own name, or its parent folder does not exist.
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
    // Snapshot of the folder before the job, to check that a failed job neither creates nor
    // removes anything.
    const QStringList before = EntriesOf(dir.path());
    auto engine = NewEngine();
    auto job = engine->StartSpeakToFile(0, Sentence, path);
    job->WaitFinished();
    QVERIFY(job->IsFinished());
    QCOMPARE(job->Result(), FileRenderJob::Outcome::WriteFailed);
    QCOMPARE(EntriesOf(dir.path()), before);
    // The folder standing in for the file must still be empty; nothing was written into it.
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
    // Mounting a tmpfs needs privileges, so without them the test skips rather than fails.
    if (!small.mounted())
        QSKIP("cannot mount a small tmpfs here (needs root)");

    const QString path = mountPoint + "/out.wav";
    auto engine = NewEngine();
    auto job = engine->StartSpeakToFile(0, Sentence.repeated(10), path);
    job->WaitFinished();
    QCOMPARE(job->Result(), FileRenderJob::Outcome::WriteFailed);
    // The partial output is removed when the disk fills, leaving the mount point empty.
    QVERIFY(EntriesOf(mountPoint).isEmpty());
    // A text that fits still goes through.
    QVERIFY(engine->SpeakToFile(0, QStringLiteral("你好。"), path));
    // The greeting fits and must make more than 0.3 s of speech, so the failure left the engine
    // and the disk usable.
    QVERIFY(ReadSoundSamples(path).Seconds() > 0.3);
}
