// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProgramDirectory.h"
#include "support/RecordingMixer.h"

#include <QDir>
#include <QTemporaryDir>

// A fresh program directory (with its encounter/ folder) for as long as it lives, and
// recording mixers for the windows made over it, so a test never moves the machine's volume
// (the main window applies the stored one at start-up).
class TempProgramDir {
public:
    explicit TempProgramDir(bool withEncounter = true) {
        if (withEncounter)
            QDir(dir.path()).mkdir(QStringLiteral("encounter"));
        ProgramDirectory::Override(dir.path());
    }
    ~TempProgramDir() { ProgramDirectory::Override(QString()); }

    QString path() const { return dir.path(); }
    QString file(const QString &relative) const { return dir.filePath(relative); }

    QTemporaryDir dir;
    RecordedMixers mixers;
};
