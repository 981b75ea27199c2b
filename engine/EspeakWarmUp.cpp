// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EspeakWarmUp.h"

#include "engine/EspeakLibrary.h"
#include "engine/VoiceCatalogue.h"

void WarmUpEspeak() {
    // The engine starts with the first voice of its list; should the two ever choose
    // differently, the engine loads its own and only the head start is lost.
    EspeakLibrary::WarmUp([](const QList<EngineVoice> &voices) {
        const QList<VoiceChoice> choices = BuildVoiceCatalogue(voices, MbrolaVoiceInstalled);
        return choices.isEmpty() ? QByteArray() : choices.first().engineVoice;
    });
}
