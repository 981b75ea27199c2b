#include "app/GlobalState.h"

#include "speech/SpeechSynth.h"

GlobalState &Globals() {
    static GlobalState state;
    return state;
}

void InitGlobalState() {
    Globals().SpeechObject = SpeechSynth::Create();
}

void ReleaseGlobalState() {
    if (Globals().SpeechObject) {
        Globals().SpeechObject->Destroy();
        Globals().SpeechObject.reset();
    }
}
