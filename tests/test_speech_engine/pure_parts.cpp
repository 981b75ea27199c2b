// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_speech_engine/SpeechEngineTest.h"

// ---- pure parts ----

void SpeechEngineTest::rateScaleValues_data() {
    // Each row maps a rate step to eSpeak words per minute. The steps are uneven around normal:
    // one slower drops 175 to 167, one faster lifts it to 209. The last two rows expect rates past
    // the ends, -30 and 30, to stay at the end values 80 and 449.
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

// Compares each rate with the next one, so the loop stops one short of Fastest. No two
// neighbouring steps may give the same speed.
void SpeechEngineTest::rateScaleIsStrictlyMonotonic() {
    for (int rate = RateScale::Slowest; rate < RateScale::Fastest; ++rate) {
        QVERIFY2(RateScale::WordsPerMinute(rate) < RateScale::WordsPerMinute(rate + 1),
                 qPrintable(QString::number(rate)));
    }
    // eSpeak's slow path starts at 450.
    QVERIFY(RateScale::WordsPerMinute(RateScale::Fastest) < 450);
}

// maxPiece is a limit in UTF-16 units. The expected pieces, joined, give back the whole text;
// sentencePieces checks this.
void SpeechEngineTest::sentencePieces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxPiece");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("Chinese stops")
        << QStringLiteral("今天好。明天呢？后天！大后天；完") << 300
        << QStringList{"今天好。", "明天呢？", "后天！", "大后天；", "完"};
    // The blank after a stop begins the next piece rather than ending the one before.
    QTest::newRow("Western stops") << QStringLiteral("Hi. Here! Ok? A; b") << 300
                                   << QStringList{"Hi.", " Here!", " Ok?", " A;", " b"};
    // A full stop followed by a non-blank character does not end the sentence.
    QTest::newRow("full stop inside a number or a name")
        << QStringLiteral("Pi is 3.14 and www.example.com is mine. End") << 300
        << QStringList{"Pi is 3.14 and www.example.com is mine.", " End"};
    QTest::newRow("closing quotes and repeated stops stay with the sentence")
        << QStringLiteral("他说：“好啊！”然后走了。。真的吗？！是") << 300
        << QStringList{"他说：“好啊！”", "然后走了。。", "真的吗？！", "是"};
    // A run of line breaks stays with the line before it.
    QTest::newRow("line breaks") << QStringLiteral("甲\n乙\r\n\n丙") << 300
                                 << QStringList{"甲\n", "乙\r\n\n", "丙"};
    // With a limit of 12, "aaaa bbbb " is 10 units and adding "cccc" would make 14, so the cut
    // falls after the blank.
    QTest::newRow("long Western run is cut at a blank")
        << QStringLiteral("aaaa bbbb cccc dddd") << 12 << QStringList{"aaaa bbbb ", "cccc dddd"};
    // The comma is the eighth unit, so the first piece is 8 units and the rest, 9 units, fits
    // under 10.
    QTest::newRow("long Chinese run is cut after a comma")
        << QStringLiteral("一二三四五六七，八九十一二三四五六") << 10
        << QStringList{"一二三四五六七，", "八九十一二三四五六"};
    QTest::newRow("run without any break is cut at the limit")
        << QStringLiteral("一二三四五六七八九十一二") << 5
        << QStringList{"一二三四五", "六七八九十", "一二"};
    // The emoji takes units 4 and 5. A cut at 5 would split it, so the piece ends at 4, and "😀五六"
    // is then 4 units.
    QTest::newRow("a surrogate pair is never torn")
        << QStringLiteral("一二三四😀五六") << 5 << QStringList{"一二三四", "😀五六"};
    QTest::newRow("empty text") << QString() << 300 << QStringList{};
}

// Each piece must start where the last one ended, be non-empty, and the final end must reach the
// text's size, so the pieces cover the text with no gap or overlap.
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
    // Only mb/mb-de4 counts as installed, so the expected list keeps 德语 and leaves out mb/mb-af1.
    const auto installed = [](const QByteArray &identifier) { return identifier == "mb/mb-de4"; };
    const QList<VoiceChoice> catalogue = BuildVoiceCatalogue(engine, installed);

    QStringList names;
    QList<QByteArray> engineVoices;
    for (const VoiceChoice &choice : catalogue) {
        names << choice.name;
        engineVoices << choice.engineVoice;
    }
    // Mandarin and Cantonese come first as male and female pairs, then English, Japanese and
    // German. The other voices follow in input order: the underscore in Lang_Belta becomes a
    // blank, and the second Afrikaans gets its identifier added. sit/cmn and sit/yue-Latn-jyutping
    // do not appear.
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
    // These run parallel to the names: the female entries add +f3 to the male voice.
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
