// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/VoiceCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

#include <functional>

// eSpeak NG keeps its state in the process, and this version of it cannot be initialised again
// after espeak_Terminate: the next espeak_Terminate then hangs. So the library is initialised
// once, lent to one user at a time (an engine's worker thread, or a render helper's main
// thread), and terminated when the process ends.
namespace EspeakLibrary {

// The sample rate, or 0 when eSpeak has no data or another user holds it. Every later call
// into eSpeak must come from the thread that acquired it.
int Acquire();
void Release();

// The voices eSpeak lists, in its order.
QList<EngineVoice> ListEngineVoices();

// Does ahead of time, on the calling thread, what the next holder would do first: load eSpeak's
// data, list its voices and load the voice `startingVoice` picks from them. Does nothing while
// someone holds the library. The holder that follows finds the list in ListEngineVoices and
// learns the loaded voice from TakeWarmedVoice, so neither is done twice.
void WarmUp(const std::function<QByteArray(const QList<EngineVoice> &)> &startingVoice);
// The voice WarmUp loaded, once, to the holder; empty when there is none.
QByteArray TakeWarmedVoice();

// The Mandarin voices, whose readings the front end sets right; Cantonese and the other
// languages read the text as it is.
bool IsMandarin(const QByteArray &engineVoice);

// Where the samples of the piece being synthesised go.
class SampleOutput {
public:
    virtual ~SampleOutput() = default;
    virtual bool Cancelled() const = 0;
    // False ends the synthesis.
    virtual bool Take(const short *samples, int count) = 0;
};

// Synthesises one piece of text into `output`. With `pauseAfter`, the piece ends with the pause
// a whole text would have had after it.
// With `markup`, the piece is SSML (a Mandarin piece with English words in it).
void Synthesise(QStringView piece, SampleOutput &output, bool pauseAfter = true,
                bool markup = false);

} // namespace EspeakLibrary
