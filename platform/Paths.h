// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The program's folders, looked up once when it starts (LookUp) and handed to whatever reads
// or writes a file of its own; tests make one over a folder of their own instead. Both are
// clean absolute paths without a trailing slash.
class Paths {
public:
    Paths(const QString &programFolder, const QString &settingsFolder);

    // The running program's: the executable's folder, and the settings folder that goes
    // with it (SettingsFolderFor).
    static Paths LookUp();

    // Where the executable is, with its helpers and the reading table beside it (an install
    // puts them together).
    const QString &ProgramFolder() const { return programFolder_; }
    // Where the settings, the text backup and the user's own readings are kept.
    const QString &SettingsFolder() const { return settingsFolder_; }

    QString SettingsFile() const;   // <settings folder>/Quenra.ini
    QString TextBackupFile() const; // <settings folder>/encounter/qvt.ini
    QString BesideProgram(QStringView name) const;
    QString InSettingsFolder(QStringView name) const;

private:
    QString programFolder_;
    QString settingsFolder_;
};

// The running executable's folder, as the kernel names the executable (/proc/self/exe, links
// resolved: bin/tovik leads to the install folder). Needs no application object, so the
// helper programs find their folder the same way.
QString ExecutableFolder();

// The settings folder of a program in `programFolder`: that folder itself, or, when it is not
// writable (a system-wide install), the per-user folder <data home>/tovik, created here with
// its encounter/ subfolder as an install would bring it.
QString SettingsFolderFor(const QString &programFolder);
