// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Paths.h"

#include <memory>

class SpeechSynth;

// What lives for the whole run: the program's folders and its speech engine, made with the
// companions beside the program. main() makes them as soon as it knows the program runs, so
// that eSpeak loads its data on the engine's thread while the rest of the start goes on, and
// hands them to RunProgram; the engine is released with them, once the main window is gone.
class RunValues {
public:
    explicit RunValues(Paths paths);
    ~RunValues();
    RunValues(const RunValues &) = delete;
    RunValues &operator=(const RunValues &) = delete;

    const Paths &Folders() const { return paths_; }
    SpeechSynth &Speech() const { return *speech_; }

private:
    Paths paths_;
    std::unique_ptr<SpeechSynth> speech_;
};
