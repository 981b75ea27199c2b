#pragma once

#include <thread>

// Loads eSpeak's data, its voice list and the voice a new engine starts with on another
// thread. Together they take tens of milliseconds, and the main window waits for the voice
// list; started before the application connects to the display, that work is done by the time
// the engine asks for it. Finish() waits for it (also run by the destructor).
class EspeakWarmUp {
public:
    EspeakWarmUp();
    ~EspeakWarmUp();
    EspeakWarmUp(const EspeakWarmUp &) = delete;
    EspeakWarmUp &operator=(const EspeakWarmUp &) = delete;
    void Finish();

private:
    std::thread thread_;
};
