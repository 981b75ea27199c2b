// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EspeakLibrary.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

// eSpeak NG 1.51 opens a sound device through pcaudio when its output is initialised, whatever
// the output: a connection to the sound server and a stream opened and closed again, some ten
// milliseconds, before the window's voice list and in every render helper. This program has
// eSpeak hand every sample back (ENOUTPUT_MODE_SYNCHRONOUS without ENOUTPUT_MODE_SPEAK_AUDIO)
// and plays them itself, and eSpeak touches its device only to play, so it is given none: the
// library's call finds this definition in the program before pcaudio's. Later versions of
// eSpeak open the device only to play and never call this.
extern "C" __attribute__((visibility("default"))) struct audio_object *
create_audio_device_object(const char *, const char *, const char *) {
    return nullptr;
}

namespace EspeakLibrary {
namespace {

// Length of the sample blocks eSpeak hands out: short, so the first sound goes out early.
constexpr int BlockMilliseconds = 50;

std::mutex mutex;
bool initialised = false;
bool outputReady = false;
bool lent = false;
bool terminated = false;
// What a warm-up prepared for the next holder, handed over once.
std::optional<QList<EngineVoice>> warmedVoices;
QByteArray warmedVoice;

void TerminateAtExit() {
    std::lock_guard lock(mutex);
    // A user still holding the library at exit may be inside eSpeak on its own thread.
    if (initialised && !lent && !terminated)
        espeak_ng_Terminate();
    terminated = true;
}

// eSpeak calls back on the thread that called espeak_Synth, which is always the holder's, so
// the destination needs no locking.
thread_local SampleOutput *activeOutput = nullptr;

int OnSamples(short *samples, int count, espeak_EVENT *) {
    SampleOutput *output = activeOutput;
    if (!output)
        return 0;
    if (output->Cancelled())
        return 1;
    if (samples && count > 0 && !output->Take(samples, count))
        return 1;
    return 0;
}

// Loads eSpeak's data once per process; the mutex is held.
bool InitialiseLocked() {
    if (!initialised) {
        // The espeak_ng_* start-up reports a missing data folder, where espeak_Initialize would
        // only print it and go on half-initialised.
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        if (espeak_ng_Initialize(&context) != ENS_OK) {
            espeak_ng_ClearErrorContext(&context);
            return false;
        }
        initialised = true;
        std::atexit(TerminateAtExit);
    }
    if (!outputReady)
        outputReady = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, BlockMilliseconds,
                                                 nullptr) == ENS_OK;
    return outputReady;
}

QList<EngineVoice> ReadEngineVoices() {
    QList<EngineVoice> list;
    const espeak_VOICE **voices = espeak_ListVoices(nullptr);
    for (; voices && *voices; ++voices) {
        const espeak_VOICE &voice = **voices;
        EngineVoice entry;
        entry.name = QString::fromUtf8(voice.name);
        entry.identifier = voice.identifier;
        // `languages` is a priority byte, a name and its zero, repeated; the first is the
        // voice's own language.
        if (voice.languages && voice.languages[0])
            entry.language = QByteArray(voice.languages + 1);
        list.append(entry);
    }
    return list;
}

} // namespace

int Acquire() {
    std::lock_guard lock(mutex);
    if (lent || terminated || !InitialiseLocked())
        return 0;
    const int rate = espeak_ng_GetSampleRate();
    lent = rate > 0;
    if (lent)
        espeak_SetSynthCallback(OnSamples);
    return rate;
}

void Release() {
    std::lock_guard lock(mutex);
    lent = false;
    // What the holder set since is unknown; a warmed voice no longer says what is loaded.
    warmedVoices.reset();
    warmedVoice.clear();
}

QList<EngineVoice> ListEngineVoices() {
    {
        std::lock_guard lock(mutex);
        if (warmedVoices) {
            QList<EngineVoice> list = std::move(*warmedVoices);
            warmedVoices.reset();
            return list;
        }
    }
    return ReadEngineVoices();
}

void WarmUp(const std::function<QByteArray(const QList<EngineVoice> &)> &startingVoice) {
    std::lock_guard lock(mutex);
    if (lent || terminated || !InitialiseLocked())
        return;
    warmedVoices = ReadEngineVoices();
    const QByteArray voice = startingVoice(*warmedVoices);
    if (!voice.isEmpty() && espeak_SetVoiceByName(voice.constData()) == EE_OK)
        warmedVoice = voice;
}

QByteArray TakeWarmedVoice() {
    std::lock_guard lock(mutex);
    return std::exchange(warmedVoice, {});
}

bool IsMandarin(const QByteArray &engineVoice) {
    const QByteArray voice = engineVoice.toLower();
    return voice.startsWith("cmn") || voice.contains("/cmn");
}

void Synthesise(QStringView piece, SampleOutput &output, bool pauseAfter, bool markup) {
    const QByteArray utf8 = piece.toUtf8();
    activeOutput = &output;
    // espeakENDPAUSE keeps the pause after each sentence that a whole text would have had.
    espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8 | (pauseAfter ? espeakENDPAUSE : 0) | (markup ? espeakSSML : 0),
                 nullptr, nullptr);
    activeOutput = nullptr;
}

} // namespace EspeakLibrary
