// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_speech_engine/SpeechEngineTest.h"

#include <espeak-ng/speak_lib.h>

void SpeechEngineTest::idleCallsAndDoubleDestroyAreHarmless() {
    QTemporaryDir dir;
    SoundOutputWatch sound;
    auto engine = NewEngine(sound);
    engine->Stop();
    engine->Speak(0, QString());
    engine->Speak(0, QStringLiteral(" \n\r\n "));
    QVERIFY(WaitForEngine(*engine));
    QVERIFY(!sound.InUse());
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
    const int outputs = sound.Made();
    engine->Speak(0, Sentence);
    QVERIFY(!WaitForEngine(*engine));
    QCOMPARE(sound.Made(), outputs);
    auto job = engine->StartSpeakToFile(0, Sentence, dir.filePath("late.wav"));
    QVERIFY(job->IsFinished());
    QVERIFY(!job->Succeeded());
    QVERIFY(PhonemesOf(*engine, Sentence).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("late.wav")));
}

void SpeechEngineTest::onlyOneEngineUsesEspeakAtATime() {
    QTemporaryDir dir;
    auto first = NewEngine();
    QVERIFY(first->Prepare());
    {
        std::unique_ptr<SpeechSynth> second = SpeechSynth::Create(ExecutableFolder());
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
    QVERIFY(PhonemesOf(*first, QStringLiteral("好")).contains(QStringLiteral("X'Au214")));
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
        QVERIFY(PhonemesOf(*holder, QStringLiteral("今天")).contains(QStringLiteral("g'a1m")));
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
    QCOMPARE(CurrentEngineVoice(*engine), QString::fromUtf8(choices.first().engineVoice));
    QVERIFY(PhonemesOf(*engine, QStringLiteral("今天")).contains(QStringLiteral("tS;'i55n")));
    QVERIFY(EspeakLibrary::TakeWarmedVoice().isEmpty());
    engine->Destroy();
}

void SpeechEngineTest::engineWithoutVoiceDataIsHarmless() {
    if (IsChildRun(NoDataChild)) {
        // In the child: eSpeak finds no data at all.
        QTemporaryDir dir;
        std::unique_ptr<SpeechSynth> engine = SpeechSynth::Create(ExecutableFolder());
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

void SpeechEngineTest::engineThreadTasksComeAfterWhatWasAskedBefore() {
    const QList<VoiceChoice> choices = VoiceChoicesOfThisMachine();
    const auto cantonese = std::find_if(choices.begin(), choices.end(), [](const VoiceChoice &c) {
        return c.name == QStringLiteral("粤语（女声）");
    });
    QVERIFY(cantonese != choices.end());
    RecordedSound sound;
    EspeakSynth engine(RenderHelpersBesideTest(), ReadingTableBesideTest(),
                       SoundFileSink::WavDataLimit, sound.MakeSource());
    engine.Speak(0, Sentence);
    engine.SelectVoice(cantonese->name);
    QString voice;
    bool onEngineThread = false;
    const auto test = std::this_thread::get_id();
    QVERIFY(engine.RunOnEngineThread([&] {
        onEngineThread = std::this_thread::get_id() != test;
        const espeak_VOICE *current = espeak_GetCurrentVoice();
        voice = current && current->identifier ? QString::fromUtf8(current->identifier) : QString();
    }));
    // The reading asked for before had played out and let its output go, and the voice had
    // changed, by the time the task ran.
    QVERIFY(onEngineThread);
    QCOMPARE(sound.Calls(), QStringList({QStringLiteral("Open:22050"), "Close"}));
    QVERIFY(!sound.Samples().isEmpty());
    QCOMPARE(voice, QString::fromUtf8(cantonese->engineVoice));

    // Once the engine is gone, nothing runs on its thread.
    engine.Destroy();
    bool ran = false;
    QVERIFY(!engine.RunOnEngineThread([&ran] { ran = true; }));
    QVERIFY(!ran);
}
