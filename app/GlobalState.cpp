// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GlobalState.h"

#include "engine/SpeechSynth.h"
#include "settings/Skins.h"
#include "text/TextBackup.h"

// A function-local static: built on the first call and shared by every caller, so InitGlobalState
// and ReleaseGlobalState reach the same instance.
GlobalState &Globals() {
    static GlobalState state;
    return state;
}

void InitGlobalState(const QString &programFolder) {
    if (!Globals().SpeechObject)
        Globals().SpeechObject = SpeechSynth::Create(programFolder);
}

void ReleaseGlobalState() {
    // Destroy runs before reset, and a second release finds the pointer empty and skips both.
    if (Globals().SpeechObject) {
        Globals().SpeechObject->Destroy();
        Globals().SpeechObject.reset();
    }
    WaitForTextBackups();
    CurrentSkin().clear();
}
