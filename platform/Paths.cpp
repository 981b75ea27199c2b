// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The kernel's own answer for this process, read-only mounts included. Root may write
// anywhere, so a system-wide install run as root keeps its settings beside the
// executable, as an elevated program does on Windows.
bool IsWritable(const QString &folder) {
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QString PerUserFolder() {
    // XDG_DATA_HOME, or ~/.local/share without it. Qt passes a relative one on as it is,
    // which the XDG rules call invalid: the default stands in for it then.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = QDir::cleanPath(base + QStringLiteral("/tovik"));
    // An installation brings encounter/ along; here the program stands in for it.
    QDir().mkpath(folder + QStringLiteral("/encounter"));
    return folder;
}

} // namespace

Paths::Paths(const QString &programFolder, const QString &settingsFolder)
    : programFolder_(QDir::cleanPath(programFolder)),
      settingsFolder_(QDir::cleanPath(settingsFolder)) {}

Paths Paths::LookUp() {
    const QString program = ExecutableFolder();
    return Paths(program, SettingsFolderFor(program));
}

QString Paths::SettingsFile() const {
    return InSettingsFolder(u"Quenra.ini");
}

QString Paths::TextBackupFile() const {
    return InSettingsFolder(u"encounter/qvt.ini");
}

QString Paths::BesideProgram(QStringView name) const {
    return programFolder_ + u'/' + name.toString();
}

QString Paths::InSettingsFolder(QStringView name) const {
    return settingsFolder_ + u'/' + name.toString();
}

QString ExecutableFolder() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
        .absolutePath();
}

QString SettingsFolderFor(const QString &programFolder) {
    return IsWritable(programFolder) ? programFolder : PerUserFolder();
}
