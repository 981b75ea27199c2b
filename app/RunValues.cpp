// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RunValues.h"

#include "engine/SpeechSynth.h"

// paths_ is declared before speech_, so the engine is made from the moved-in folders.
RunValues::RunValues(Paths paths)
    : paths_(std::move(paths)), speech_(SpeechSynth::Create(paths_.ProgramFolder())) {}

RunValues::~RunValues() {
    speech_->Destroy();
}
