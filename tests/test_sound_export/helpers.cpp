// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_sound_export/SoundExportTest.h"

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
        EspeakSynth engine(RenderHelpers{}, ReadingTableBesideTest());
        QCOMPARE(Render(engine, text_, {together, format, {}}), FileRenderJob::Outcome::Written);
    }
    {
        EspeakSynth engine(HelpersBesideTest(2), ReadingTableBesideTest());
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

void SoundExportTest::cancelEndsEveryHelperAndLeavesNoFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("长篇.mp3"));
    EspeakSynth engine(HelpersBesideTest(2), ReadingTableBesideTest());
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

    EspeakSynth engine(RenderHelpers{helper, 2, std::chrono::milliseconds(500)},
                       ReadingTableBesideTest());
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
    EspeakSynth engine(HelpersBesideTest(2), ReadingTableBesideTest());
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
    EspeakSynth engine(RenderHelpers{QStringLiteral("/nonexistent/tovik-render"), 2},
                       ReadingTableBesideTest());
    QCOMPARE(Render(engine, text_, {path, SoundFormat::Flac, tags_}),
             FileRenderJob::Outcome::Written);
    const SoundFile sound = ReadSoundSamples(path);
    QVERIFY(std::abs(sound.frames - wav_.frames) <= wav_.frames / 100);
}
