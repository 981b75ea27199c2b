// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundOutput.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

// Stands between the engine and the outputs of another source (the sound device, or a
// recording) and notes what the readings do with them; everything is passed on as it comes.
// A reading takes one output when it begins and lets go of it (closed) when it ends.
class SoundOutputWatch {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // Outputs that pass everything on to those `inner` makes, watched by this watch (which
    // they keep alive).
    std::unique_ptr<SoundOutputSource> Wrap(std::unique_ptr<SoundOutputSource> inner) const;

    // How many outputs readings have taken so far.
    int Made() const;
    // Whether the readings have let go of every output they took, and took one: the latest
    // reading is over and its device closed.
    bool Over() const;
    // Whether the latest reading holds its output still.
    bool InUse() const;
    // When the latest reading first handed samples over; empty before that.
    std::optional<TimePoint> FirstWrite() const;

    struct Log {
        mutable std::mutex mutex;
        int made = 0;
        int letGo = 0;
        std::optional<TimePoint> firstWrite;
    };

private:
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
};
