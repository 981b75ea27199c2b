// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString &OverriddenPath() {
    static QString path;
    return path;
}

QString ExecutableFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
        .absolutePath();
}

// The kernel's own answer for this process, read-only mounts included. Root may write
// anywhere, so a system-wide install run as root keeps its settings beside the
// executable, as an elevated program does on Windows.
bool IsWritable(const QString &folder) {
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QString PerUserFolder() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG rules call a relative path invalid.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = QDir::cleanPath(base + QStringLiteral("/tovik"));
    // An installation brings encounter/ along; here the program stands in for it.
    QDir().mkpath(folder + QStringLiteral("/encounter"));
    return folder;
}

QString DefaultPath() {
    static const QString path = [] {
        const QString executable = ExecutableFolder();
        return IsWritable(executable) ? executable : PerUserFolder();
    }();
    return path;
}

} // namespace

namespace ProgramDirectory {

QString Path() {
    const QString &overridden = OverriddenPath();
    return overridden.isEmpty() ? DefaultPath() : overridden;
}

QString SettingsFile() {
    return Path() + QStringLiteral("/Quenra.ini");
}

QString TextBackupFile() {
    return Path() + QStringLiteral("/encounter/qvt.ini");
}

void Override(const QString &path) {
    OverriddenPath() = path.isEmpty() ? QString() : QDir::cleanPath(path);
}

} // namespace ProgramDirectory
