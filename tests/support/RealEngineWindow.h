#pragma once

#include "app/MainWindow.h"
#include "speech/SpeechSynth.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramDir.h"

#include <memory>

// The main window over the real engine, in a fresh program directory, with scripted dialogs.
struct RealEngineWindow {
    RealEngineWindow() : speech(SpeechSynth::Create()), window(*speech) {}
    ~RealEngineWindow() { speech->Destroy(); }
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<SpeechSynth> speech;
    MainWindow window;
};
