// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PrivateBus.h"

#include <QStandardPaths>

// Kills the monitor before the bus and waits up to three seconds for each to end.
PrivateBus::~PrivateBus() {
    for (QProcess *process : {&monitor_, &daemon_}) {
        process->kill();
        process->waitForFinished(3000);
    }
}

bool PrivateBus::Available() {
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("dbus-monitor")).isEmpty();
}

QString PrivateBus::StartUnwatched() {
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    // --print-address=1 writes the bus address to standard output, so the first line read is the
    // address; if nothing is read within five seconds, the result is empty.
    if (!daemon_.waitForStarted(5000) || !daemon_.waitForReadyRead(5000))
        return {};
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    return address_;
}

QString PrivateBus::Start() {
    if (StartUnwatched().isEmpty())
        return {};
    monitor_.start(QStringLiteral("dbus-monitor"),
                   {QStringLiteral("--address"), address_, QStringLiteral("--monitor")});
    // The monitor counts as ready only once it has printed something; when it fails, the bus keeps
    // running and address_ stays set.
    if (!monitor_.waitForStarted(5000) || !monitor_.waitForReadyRead(5000))
        return {};
    return address_;
}
