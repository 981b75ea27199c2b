#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <thread>

struct FontWarmUp::Worker {
    // FcInit is safe to call from any thread, and Qt's own later call finds it done.
    std::thread thread{[] { FcInit(); }};
};

FontWarmUp::FontWarmUp() : worker_(new Worker) {}

FontWarmUp::~FontWarmUp() {
    Finish();
    delete worker_;
}

void FontWarmUp::Finish() {
    if (worker_->thread.joinable())
        worker_->thread.join();
}
