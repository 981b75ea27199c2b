#pragma once

// Loads the system's font configuration on another thread. Reading it takes tens of
// milliseconds, and the first text a window measures waits for it; started before the
// application connects to the display, that work is done by the time the window needs it.
// Finish() waits for it (also run by the destructor).
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;
    void Finish();

private:
    struct Worker;
    Worker *worker_;
};
