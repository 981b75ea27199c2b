// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

// A session bus of the test's own (dbus-daemon), with a monitor of every message on it.
class PrivateBus {
public:
    ~PrivateBus();
    // True when dbus-daemon and dbus-monitor are installed.
    static bool Available();
    // Starts the bus and its monitor; returns the bus address, empty when either did not
    // start.
    QString Start();
    // Starts the bus alone, as a desktop's is: a monitor would be sent a copy of every message,
    // and a measurement would count it. Returns the bus address, empty when it did not start.
    QString StartUnwatched();
    // What the monitor has seen since the last call.
    QString Seen() { return QString::fromUtf8(monitor_.readAll()); }

private:
    QProcess daemon_;
    QProcess monitor_;
    QString address_;
};
