// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_sound_export/SoundExportTest.h"

// Two helpers render the long text once into a reference WAV, which is kept in wav_. It must be
// 16-bit PCM and longer than 120 × 22050 frames, which is two minutes at 22050 Hz.
void SoundExportTest::initTestCase() {
    QVERIFY(QFile::exists(HelpersBesideTest(2).path));
    text_ = LongChineseText();
    tags_ = SoundTags::ForExport(text_, QStringLiteral("普通话（女声）"), QDate(2026, 12, 13));
    EspeakSynth engine(HelpersBesideTest(2), ReadingTableBesideTest());
    QVERIFY(engine.Prepare());
    const QString path = dir_.filePath(QStringLiteral("参照.wav"));
    QCOMPARE(Render(engine, text_, {path, SoundFormat::Wav, tags_}),
             FileRenderJob::Outcome::Written);
    wav_ = ReadSoundSamples(path);
    QCOMPARE(wav_.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    QVERIFY2(wav_.frames > 120 * 22050, qPrintable(QString::number(wav_.frames)));
}

QTEST_GUILESS_MAIN(SoundExportTest)
