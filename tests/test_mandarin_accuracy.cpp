// How right the Mandarin voice reads, against sentences whose every reading was written down
// by hand from a dictionary: the front end against eSpeak NG alone, in the same run.
#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"
#include "speech/EspeakSynth.h"
#include "support/ReadingAccuracy.h"

#include <QTest>

class MandarinAccuracy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frontEndReadsPolyphonesRightAndLosesNothingElse();
};

void MandarinAccuracy::frontEndReadsPolyphonesRightAndLosesNothingElse() {
    const ReadingSet set = LoadReadingSet(qEnvironmentVariable("TOVIK_SOURCE_DIR") +
                                          QStringLiteral("/tests/data/mandarin_readings.txt"));
    QVERIFY2(set.error.isEmpty(), qPrintable(set.error));
    QVERIFY(set.sentences.size() >= 300);

    EspeakSynth engine;
    QVERIFY(engine.Prepare());
    engine.SelectVoice(QStringLiteral("普通话（男声）"));
    const MandarinFrontEnd frontEnd(MandarinData::OpenTable(), nullptr);
    const AccuracyScore alone = ScoreReadings(set, engine, Verbatim);
    const AccuracyScore withFrontEnd = ScoreReadings(
        set, engine, [&](const QString &sentence) { return frontEnd.ForEngine(sentence); });

    for (const QString &miss : withFrontEnd.misses)
        qInfo("miss  %s", qPrintable(miss));
    qInfo("polyphone syllables: front end %d/%d (%.1f %%), eSpeak NG alone %d/%d (%.1f %%)",
          withFrontEnd.polyphones.right, withFrontEnd.polyphones.total,
          100 * withFrontEnd.polyphones.Share(), alone.polyphones.right, alone.polyphones.total,
          100 * alone.polyphones.Share());
    qInfo("other syllables:     front end %d/%d (%.1f %%), eSpeak NG alone %d/%d (%.1f %%)",
          withFrontEnd.others.right, withFrontEnd.others.total, 100 * withFrontEnd.others.Share(),
          alone.others.right, alone.others.total, 100 * alone.others.Share());

    QVERIFY(withFrontEnd.polyphones.Share() >= 0.97);
    QVERIFY(withFrontEnd.others.right >= alone.others.right);
}

QTEST_GUILESS_MAIN(MandarinAccuracy)
#include "test_mandarin_accuracy.moc"
