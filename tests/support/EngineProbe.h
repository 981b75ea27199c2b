// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class EspeakSynth;

// What a test learns of the real engine from eSpeak NG itself, asked on the engine's own
// thread once everything asked of the engine before is done (a reading, to its end).

// eSpeak's phoneme names for the text in the voice in force, as `espeak-ng -x` shows them (an
// SSML text, one with '<' in it, as `espeak-ng -m -x` does); empty when the engine has no
// eSpeak (none found, or destroyed).
QString PhonemesOf(EspeakSynth &engine, const QString &text);

// The identifier of the eSpeak voice in force; empty when the engine has no eSpeak.
QString CurrentEngineVoice(EspeakSynth &engine);

// Returns once the engine has carried out everything asked before; false when it has no
// eSpeak, and so carries nothing out.
bool WaitForEngine(EspeakSynth &engine);
