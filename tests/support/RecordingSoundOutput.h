// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundOutput.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <mutex>

// Sound outputs that keep what a reading hands them instead of playing it: every frame is
// heard the moment it is written. All outputs one source makes share its log.
class RecordedSound {
public:
    struct Log {
        std::mutex mutex;
        QList<qint16> samples;
        // "Open:22050", "Close", ... in order.
        QStringList calls;
        // Whether Open succeeds.
        bool opens = true;
    };

    // Makes recording outputs that write into this log (and keep it alive).
    std::unique_ptr<SoundOutputSource> MakeSource() const;

    QList<qint16> Samples() const;
    QStringList Calls() const;

    std::shared_ptr<Log> log = std::make_shared<Log>();
};
