// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Paths.h"
#include "support/RecordingMixer.h"

#include <QDir>
#include <QTemporaryDir>

// A fresh settings folder (with its encounter/ folder) for as long as it lives, the program's
// folders pointing at it (`paths`: the program folder is this test program's, where the build
// links the render helper and the reading table), and recording mixers for the windows made
// over it, so a test never moves the machine's volume (the main window applies the stored one
// at start-up).
class TempProgramDir {
public:
    explicit TempProgramDir(bool withEncounter = true) {
        if (withEncounter)
            QDir(dir.path()).mkdir(QStringLiteral("encounter"));
    }

    QString path() const { return dir.path(); }
    QString file(const QString &relative) const { return dir.filePath(relative); }

    QTemporaryDir dir;
    const Paths paths{ExecutableFolder(), dir.path()};
    RecordedMixers mixers;
};
