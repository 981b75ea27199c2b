// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EngineVoices.h"

#include "engine/EspeakLibrary.h"

QList<VoiceChoice> VoiceChoicesOfThisMachine() {
    // A result of zero or less means eSpeak has no data, so no catalogue is built and nothing is
    // released.
    if (EspeakLibrary::Acquire() <= 0)
        return {};
    const QList<VoiceChoice> choices =
        BuildVoiceCatalogue(EspeakLibrary::ListEngineVoices(), MbrolaVoiceInstalled);
    EspeakLibrary::Release();
    return choices;
}
