// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_speech_engine/SpeechEngineTest.h"

// ---- through the private sound server ----

void SpeechEngineTest::readingGoesToTheOutputTheEngineIsGiven() {
    QTemporaryDir dir;
    RecordedSound sound;
    SoundOutputWatch watch;
    // The engine's sound output is the recording source wrapped by the watch, so the test sees
    // both the samples that were played and the device's open, write and close calls.
    EspeakSynth engine(RenderHelpersBesideTest(), ReadingTableBesideTest(),
                       SoundFileSink::WavDataLimit, watch.Wrap(sound.MakeSource()));
    const QString text = Sentence + Sentence;
    // Rendering the same text to a file first gives the sample rate and length the played sound is
    // compared with.
    QVERIFY(engine.SpeakToFile(0, text, dir.filePath("text.wav")));
    const SoundFile file = ReadSoundSamples(dir.filePath("text.wav"));
    QVERIFY(file.frames > 0);

    QObject context;
    QList<ReadingEvent> events;
    // Events are gathered in the order they arrive; the QObject serves as their context.
    engine.SetReadingEventHandler(&context, [&](const ReadingEvent &event) { events << event; });
    engine.Speak(0, text);
    // Up to 20 s for the reading to end, shown by an Ended event as the last entry received.
    QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty() && events.last().kind == ReadingEvent::Kind::Ended,
                             20000);
    // The output is only checked once the watch reports the device finished with, so no further
    // samples can arrive.
    QTRY_VERIFY(watch.Over());
    QVERIFY(watch.FirstWrite().has_value());
    // Exactly one open, at the file's sample rate, and one close: the device is not reopened for
    // each sentence.
    QCOMPARE(sound.Calls(), QStringList({QStringLiteral("Open:%1").arg(file.rate), "Close"}));

    // What the output was given is the text's speech: as long as the file of it, less the pause
    // a file keeps after its last sentence, and not silent.
    const QList<qint16> heard = sound.Samples();
    // Between 90% and 102% of the file's frames; the shortfall allows for the trailing pause only
    // the file keeps.
    QVERIFY2(
        heard.size() > file.frames * 0.9 && heard.size() <= file.frames * 1.02,
        qPrintable(
            QStringLiteral("%1 samples heard, %2 in the file").arg(heard.size()).arg(file.frames)));
    // Root mean square of the 16-bit samples; above 300 means real speech reached the output, not
    // silence or near-zero noise.
    double energy = 0;
    for (qint16 sample : heard)
        energy += double(sample) * sample;
    QVERIFY(std::sqrt(energy / heard.size()) > 300);
    // Every sentence was announced, in order, before the end.
    QVERIFY(events.size() >= 3);
    QCOMPARE(events.first().kind, ReadingEvent::Kind::Sentence);
    // The last event is the Ended one, so the loop stops before it; every event between must be a
    // sentence whose span begins no earlier than the previous one ended.
    for (qsizetype i = 1; i + 1 < events.size(); ++i) {
        QCOMPARE(events[i].kind, ReadingEvent::Kind::Sentence);
        QVERIFY(events[i].start >= events[i - 1].end);
    }
    // Together with the next check: the sentence spans run from the start of the text to its full
    // length, so no text is skipped at either end.
    QCOMPARE(events.first().start, 0);
    QCOMPARE(events[events.size() - 2].end, text.size());
}

void SpeechEngineTest::outputThatCannotOpenIsReported() {
    RecordedSound sound;
    // The recording source refuses to open, so playback has no device to write to.
    sound.log->opens = false;
    SoundOutputWatch watch;
    EspeakSynth engine(RenderHelpersBesideTest(), ReadingTableBesideTest(),
                       SoundFileSink::WavDataLimit, watch.Wrap(sound.MakeSource()));
    std::atomic<int> failures{0};
    // The handler only counts calls; the count is atomic so it can be read here whichever thread
    // reports the failure.
    engine.SetOutputFailureHandler([&failures] { ++failures; });
    engine.Speak(0, Sentence);
    // The failure must be reported once, not once for each sentence or each attempt.
    QTRY_COMPARE(failures.load(), 1);
    QTRY_VERIFY(watch.Over());
    // No samples and no write at all, so nothing was sent to an output that never opened.
    QVERIFY(sound.Samples().isEmpty());
    QVERIFY(!watch.FirstWrite().has_value());
}

void SpeechEngineTest::shortTextPlaysOutAndEnds() {
    // This test needs the private sound server's sink; without it there is nothing to record.
    if (SinkRecorder::SinkName().isEmpty())
        QSKIP("no private sound server (run under scripts/test-env)");
    QTemporaryDir dir;
    SoundOutputWatch sound;
    auto engine = NewEngine(sound);
    // Rendering to a file first gives the sentence's length, so the playback time can be judged
    // against it.
    QVERIFY(engine->SpeakToFile(0, Sentence, dir.filePath("sentence.wav")));
    const double seconds = ReadSoundSamples(dir.filePath("sentence.wav")).Seconds();

    SinkRecorder recorder;
    QVERIFY(recorder.Start());
    QElapsedTimer timer;
    timer.start();
    engine->Speak(0, Sentence);
    // The wait allows the speech's own length plus five seconds before giving up.
    QTRY_VERIFY_WITH_TIMEOUT(sound.Over(), int(seconds * 1000) + 5000);
    const double playedFor = timer.elapsed() / 1000.0;
    // The device was closed only after the sentence had played out, not when eSpeak finished
    // making it (a thousand times faster than that).
    QVERIFY2(playedFor > seconds * 0.9,
             qPrintable(QStringLiteral("%1 s for %2 s of speech").arg(playedFor).arg(seconds)));
    // The recorder runs behind the sink.
    QTRY_VERIFY2_WITH_TIMEOUT(recorder.Rms(0, recorder.SampleCount()) > 0.01,
                              "nothing reached the sink", 15000);
    // Only after the sink has received sound is the recorder stopped.
    recorder.Stop();
}

void SpeechEngineTest::exportDuringAReadingStopsTheReading() {
    if (SinkRecorder::SinkName().isEmpty())
        QSKIP("no private sound server (run under scripts/test-env)");
    QTemporaryDir dir;
    SoundOutputWatch sound;
    auto engine = NewEngine(sound);
    engine->Speak(0, Sentence.repeated(40));
    // Wait until speech is actually being written to the device, so the export interrupts a
    // reading in progress.
    QTRY_VERIFY_WITH_TIMEOUT(sound.FirstWrite().has_value(), 5000);
    QVERIFY(sound.InUse());
    // Exporting to a file stops the reading and releases the output device before it renders, as
    // the next check shows.
    QVERIFY(engine->SpeakToFile(0, Sentence, dir.filePath("export.wav")));
    QVERIFY(!sound.InUse());
    QVERIFY(ReadSoundSamples(dir.filePath("export.wav")).Seconds() > 1);
}
