// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder the program keeps its settings in, without a trailing slash: the
// executable's folder, or, when that is not writable (a system-wide install), the
// per-user folder $XDG_DATA_HOME/tovik (created with its encounter/ subfolder).
namespace ProgramDirectory {

QString Path();

// Settings file and text-backup file inside it.
QString SettingsFile();   // <dir>/Quenra.ini
QString TextBackupFile(); // <dir>/encounter/qvt.ini

// Tests point the program at a folder of their own; an empty path restores the default.
void Override(const QString &path);

} // namespace ProgramDirectory
