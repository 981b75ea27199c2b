// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class SpeechSynth;

// The values that live for the whole run.
struct GlobalState {
    std::unique_ptr<SpeechSynth> SpeechObject;
};

GlobalState &Globals();

// Creates the run's values before any window exists, the engine with the companions beside
// the program in `programFolder`; values already made stay.
void InitGlobalState(const QString &programFolder);
// Releases them once the main window is gone.
void ReleaseGlobalState();
