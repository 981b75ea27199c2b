// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eSpeak NG engine: its pure parts (speed scale, sentence cutting, voice naming) on their
// own, then the real engine against real eSpeak data, real WAV files in temporary folders and
// the private sound server of the test environment.
#include "engine/AlsaSink.h"
#include "engine/EspeakLibrary.h"
#include "engine/EspeakSynth.h"
#include "engine/EspeakWarmUp.h"
#include "engine/RateScale.h"
#include "engine/VoiceCatalogue.h"
#include "sentences/SentenceSplitter.h"
#include "support/BesideTest.h"
#include "support/ChildProcess.h"
#include "support/EngineProbe.h"
#include "support/EngineVoices.h"
#include "support/RecordingSoundOutput.h"
#include "support/SinkRecorder.h"
#include "support/SoundFile.h"
#include "support/SoundOutputWatch.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

namespace speech_engine_shared {

const QString Sentence =
    QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。");

// Set in the child process that runs without eSpeak data.
constexpr char NoDataChild[] = "TOVIK_SPEECH_NO_DATA_CHILD";

// Median fundamental frequency of the voiced stretches, by autocorrelation.
inline double MedianPitch(const SoundFile &wav) {
    const int rate = wav.rate;
    const int frame = 1024;
    const int shortestLag = rate / 450;
    const int longestLag = rate / 60;
    std::vector<double> pitches;
    for (qsizetype at = 0; at + frame + longestLag < wav.samples.size(); at += frame / 2) {
        const qint16 *x = wav.samples.data() + at;
        double energy = 0;
        for (int i = 0; i < frame; ++i)
            energy += double(x[i]) * x[i];
        if (std::sqrt(energy / frame) < 0.05 * 32768)
            continue;
        double best = 0;
        int bestLag = 0;
        for (int lag = shortestLag; lag <= longestLag; ++lag) {
            double sum = 0;
            double shifted = 0;
            for (int i = 0; i < frame; ++i) {
                sum += double(x[i]) * x[i + lag];
                shifted += double(x[i + lag]) * x[i + lag];
            }
            const double score = sum / std::sqrt(energy * shifted + 1);
            if (score > best) {
                best = score;
                bestLag = lag;
            }
        }
        if (best > 0.6)
            pitches.push_back(double(rate) / bestLag);
    }
    if (pitches.empty())
        return 0;
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return pitches[pitches.size() / 2];
}

inline std::unique_ptr<EspeakSynth> NewEngine() {
    return std::make_unique<EspeakSynth>(RenderHelpersBesideTest(), ReadingTableBesideTest());
}

// The same, reading to the sound device through `sound`.
inline std::unique_ptr<EspeakSynth> NewEngine(const SoundOutputWatch &sound) {
    return std::make_unique<EspeakSynth>(RenderHelpersBesideTest(), ReadingTableBesideTest(),
                                         SoundFileSink::WavDataLimit,
                                         sound.Wrap(AlsaSink::Source()));
}

inline QStringList EntriesOf(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Waits until a render is under way (or already over), without an event loop in between, so
// that the test acts while the worker is still busy with the text.
inline void WaitForProgress(const FileRenderJob &job) {
    QElapsedTimer timer;
    timer.start();
    while (job.Progress() <= 0.0 && !job.IsFinished() && timer.elapsed() < 10000)
        std::this_thread::yield();
}

} // namespace speech_engine_shared

using namespace speech_engine_shared;

class SpeechEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pure parts.
    void rateScaleValues_data();
    void rateScaleValues();
    void rateScaleIsStrictlyMonotonic();
    void sentencePieces_data();
    void sentencePieces();
    void voiceCatalogueOrderAndNames();

    // The real engine.
    void voiceListOfTheRealEngine();
    void everyListedVoiceCanBeSelected();
    void firstVoiceSpeaksMandarin();
    void cantoneseVoiceSpeaksCantonese();
    void femaleVariantIsHigher_data();
    void femaleVariantIsHigher();
    void renderedFileMatchesTheEspeakCommand();
    void rateChangesTheLengthOfSpeech();
    void rateChangeAppliesDuringARendering();
    void outgrownWavBecomesRf64();
    void cancelledRenderLeavesNothing_data();
    void cancelledRenderLeavesNothing();
    void renderIntoAnUnwritablePlaceFails_data();
    void renderIntoAnUnwritablePlaceFails();
    void renderOntoAFullDiskFails();
    void idleCallsAndDoubleDestroyAreHarmless();
    void onlyOneEngineUsesEspeakAtATime();
    void warmUpIsHandedToTheNextEngineOnce();
    void engineWithoutVoiceDataIsHarmless();
    void engineThreadTasksComeAfterWhatWasAskedBefore();
    void readingGoesToTheOutputTheEngineIsGiven();
    void outputThatCannotOpenIsReported();

    // Through the private sound server (heard, then silent after Stop: test_reading_sound).
    void shortTextPlaysOutAndEnds();
    void exportDuringAReadingStopsTheReading();
};
