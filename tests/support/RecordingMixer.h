// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Mixer.h"

#include <QStringList>

#include <memory>

// Mixer components that record what the program asks of them instead of moving the
// machine's volume. All components its sources make share its log.
class RecordedMixers {
public:
    struct Log {
        // Every call in order, as "MixerOpen", "MixerSetLevels:32500,32500", "MixerLevel",
        // "MixerClose".
        QStringList calls;
        // Whether OpenMasterVolume succeeds.
        bool opens = true;
        // What Level answers.
        int level = -1;
        // When set, every call is also appended here (one timeline with other layers).
        QStringList *timeline = nullptr;
    };

    RecordedMixers() = default;
    RecordedMixers(const RecordedMixers &) = delete;
    RecordedMixers &operator=(const RecordedMixers &) = delete;

    // Makes recording mixers that write into this log (and keep it alive).
    std::unique_ptr<MixerSource> MakeSource() const;

    std::shared_ptr<Log> log = std::make_shared<Log>();
};
