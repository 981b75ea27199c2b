// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Paths.h"
#include "text/TextBackup.h"

#include <QString>

// The backup of the program in `paths` stored or read the way the program asks for it, on the
// writer's thread, then waited for: what a test checks next sees the store landed.
inline bool SaveTextBackupAndWait(const Paths &paths, const QString &content) {
    return SaveTextBackupInBackground(paths.TextBackupFile(), content).result();
}

inline QString LoadTextBackupAndWait(const Paths &paths) {
    return LoadTextBackupInBackground(paths.TextBackupFile()).result();
}
