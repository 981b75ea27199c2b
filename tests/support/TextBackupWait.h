// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/TextBackup.h"

#include <QString>

// The backup stored or read the way the program asks for it, on the writer's thread, then
// waited for: what a test checks next sees the store landed.
inline bool SaveTextBackupAndWait(const QString &content) {
    return SaveTextBackupInBackground(content).result();
}

inline QString LoadTextBackupAndWait() {
    return LoadTextBackupInBackground().result();
}
