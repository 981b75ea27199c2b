// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_speech_engine/SpeechEngineTest.h"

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
    QCOMPARE(CurrentEngineVoice(*engine), QString::fromUtf8(choices.first().engineVoice));
    engine->Destroy();
}

void SpeechEngineTest::everyListedVoiceCanBeSelected() {
    const QList<VoiceChoice> choices = VoiceChoicesOfThisMachine();
    auto engine = NewEngine();
    QVERIFY(!choices.isEmpty());
    // From the last to the first, so that every step is a change of voice.
    for (auto it = choices.crbegin(); it != choices.crend(); ++it) {
        engine->SelectVoice(it->name);
        QCOMPARE(CurrentEngineVoice(*engine), QString::fromUtf8(it->engineVoice));
    }
    // An unknown name leaves the voice as it was.
    engine->SelectVoice(QStringLiteral("没有这个声音"));
    QCOMPARE(CurrentEngineVoice(*engine), QString::fromUtf8(choices.first().engineVoice));
}

void SpeechEngineTest::firstVoiceSpeaksMandarin() {
    auto engine = NewEngine();
    const QString phonemes = PhonemesOf(*engine, QStringLiteral("今天天气很好"));
    // "jīntiān" with Mandarin's tone numbers, and no switch to English on the way.
    QVERIFY2(phonemes.contains(QStringLiteral("tS;'i55n")), qPrintable(phonemes));
    QVERIFY2(phonemes.contains(QStringLiteral("th'iE55n")), qPrintable(phonemes));
    QVERIFY2(!phonemes.contains(QStringLiteral("(en)")), qPrintable(phonemes));
}

void SpeechEngineTest::cantoneseVoiceSpeaksCantonese() {
    auto engine = NewEngine();
    const QString mandarin = PhonemesOf(*engine, QStringLiteral("今天天气很好"));
    engine->SelectVoice(QStringLiteral("粤语（女声）"));
    const QString cantonese = PhonemesOf(*engine, QStringLiteral("今天天气很好"));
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
