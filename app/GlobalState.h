// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class SpeechSynth;

// The values that live for the whole run.
struct GlobalState {
    std::unique_ptr<SpeechSynth> SpeechObject;
};

GlobalState &Globals();

// Creates the run's values before any window exists; values already made stay.
void InitGlobalState();
// Releases them once the main window is gone.
void ReleaseGlobalState();
