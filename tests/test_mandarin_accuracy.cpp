// SPDX-License-Identifier: GPL-3.0-or-later
// How right the Mandarin voice reads, against sentences whose every reading was written down
// by hand from a dictionary: the front end against eSpeak NG alone, in the same run. The first
// set is the one the context rules were worked out on; the held-out sets were written apart
// and say how well that carries over to text nobody tuned for.
#include "engine/EspeakSynth.h"
#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"
#include "support/BesideTest.h"
#include "support/ReadingAccuracy.h"

#include <QTest>

#include <memory>

// One engine serves every row, and each row scores a hand-checked set twice, verbatim and through
// the front end, so the two scores come from the same engine state.
class MandarinAccuracy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void frontEndReadsPolyphonesRightAndLosesNothingElse_data();
    void frontEndReadsPolyphonesRightAndLosesNothingElse();
    void sentencesAreHeardAsWrittenEndToEnd_data();
    void sentencesAreHeardAsWrittenEndToEnd();

private:
    // Created once in initTestCase and dropped in cleanupTestCase, so every row reuses the
    // prepared engine.
    std::unique_ptr<EspeakSynth> engine_;
};

void MandarinAccuracy::initTestCase() {
    engine_ = std::make_unique<EspeakSynth>(RenderHelpersBesideTest(), ReadingTableBesideTest());
    // Every score depends on a prepared engine with the Mandarin voice chosen by its name.
    QVERIFY(engine_->Prepare());
    engine_->SelectVoice(QStringLiteral("普通话（男声）"));
}

void MandarinAccuracy::cleanupTestCase() {
    engine_.reset();
}

void MandarinAccuracy::frontEndReadsPolyphonesRightAndLosesNothingElse_data() {
    QTest::addColumn<QString>("file");
    // The share of polyphone syllables read right that a change must not fall below.
    QTest::addColumn<double>("floor");
    QTest::newRow("worked on") << QStringLiteral("mandarin_readings.txt") << 0.97;
    QTest::newRow("held out") << QStringLiteral("mandarin_readings_heldout.txt") << 0.95;
    QTest::newRow("held out, second") << QStringLiteral("mandarin_readings_heldout2.txt") << 0.93;
    QTest::newRow("held out, third") << QStringLiteral("mandarin_readings_heldout3.txt") << 0.95;
}

// Files are found under TOVIK_SOURCE_DIR; when it is unset the path begins at /tests/data/ and the
// load reports an error.
void MandarinAccuracy::frontEndReadsPolyphonesRightAndLosesNothingElse() {
    QFETCH(QString, file);
    QFETCH(double, floor);
    const ReadingSet set = LoadReadingSet(qEnvironmentVariable("TOVIK_SOURCE_DIR") +
                                          QStringLiteral("/tests/data/") + file);
    QVERIFY2(set.error.isEmpty(), qPrintable(set.error));
    // At least 200 sentences, so a share near the floor rests on enough syllables.
    QVERIFY(set.sentences.size() >= 200);

    // No user list is given, so only the reading table decides.
    const MandarinFrontEnd frontEnd(MandarinData::OpenTable(ReadingTableBesideTest()), nullptr);
    // Verbatim hands each sentence to the engine unchanged, giving the baseline the front end is
    // measured against.
    const AccuracyScore alone = ScoreReadings(set, *engine_, Verbatim);
    const AccuracyScore withFrontEnd = ScoreReadings(
        set, *engine_, [&](const QString &sentence) { return frontEnd.ForEngine(sentence); });

    for (const QString &miss : withFrontEnd.misses)
        qInfo("miss  %s", qPrintable(miss));
    qInfo("polyphone syllables: front end %d/%d (%.1f %%), eSpeak NG alone %d/%d (%.1f %%)",
          withFrontEnd.polyphones.right, withFrontEnd.polyphones.total,
          100 * withFrontEnd.polyphones.Share(), alone.polyphones.right, alone.polyphones.total,
          100 * alone.polyphones.Share());
    qInfo("other syllables:     front end %d/%d (%.1f %%), eSpeak NG alone %d/%d (%.1f %%)",
          withFrontEnd.others.right, withFrontEnd.others.total, 100 * withFrontEnd.others.Share(),
          alone.others.right, alone.others.total, 100 * alone.others.Share());

    // The floor is a share: at 0.95 with 400 polyphone syllables, at least 380 must be read right.
    QVERIFY(withFrontEnd.polyphones.Share() >= floor);
    // The other syllables are compared as counts with the verbatim run, so the front end may not
    // lose a single one.
    QVERIFY(withFrontEnd.others.right >= alone.others.right);
}

void MandarinAccuracy::sentencesAreHeardAsWrittenEndToEnd_data() {
    QTest::addColumn<QString>("file");
    // The share of whole sentences heard right that a change must not fall below.
    QTest::addColumn<double>("floor");
    QTest::newRow("worked on") << QStringLiteral("mandarin_heard.txt") << 0.97;
    QTest::newRow("worked on, second") << QStringLiteral("mandarin_heard2.txt") << 0.97;
    QTest::newRow("worked on, third") << QStringLiteral("mandarin_heard3.txt") << 0.95;
    QTest::newRow("worked on, fourth") << QStringLiteral("mandarin_heard4.txt") << 0.97;
    QTest::newRow("held out") << QStringLiteral("mandarin_heard_heldout.txt") << 0.93;
}

void MandarinAccuracy::sentencesAreHeardAsWrittenEndToEnd() {
    QFETCH(QString, file);
    QFETCH(double, floor);
    const HeardSet set = LoadHeardSet(qEnvironmentVariable("TOVIK_SOURCE_DIR") +
                                      QStringLiteral("/tests/data/") + file);
    QVERIFY2(set.error.isEmpty(), qPrintable(set.error));
    // The whole-sentence sets need at least 150 sentences.
    QVERIFY(set.sentences.size() >= 150);

    const MandarinFrontEnd frontEnd(MandarinData::OpenTable(ReadingTableBesideTest()), nullptr);
    const HeardScore alone = ScoreHeard(set, *engine_, Verbatim);
    const HeardScore withFrontEnd = ScoreHeard(
        set, *engine_, [&](const QString &sentence) { return frontEnd.ForEngine(sentence); });
    for (const QString &miss : withFrontEnd.misses)
        qInfo("miss  %s", qPrintable(miss));
    qInfo("sentences heard right: front end %d/%d (%.1f %%), eSpeak NG alone %d/%d (%.1f %%)",
          withFrontEnd.right, withFrontEnd.total, 100 * withFrontEnd.Share(), alone.right,
          alone.total, 100 * alone.Share());
    // Only the floor is checked here; the verbatim score is just printed beside it.
    QVERIFY(withFrontEnd.Share() >= floor);
}

QTEST_GUILESS_MAIN(MandarinAccuracy)
#include "test_mandarin_accuracy.moc"
