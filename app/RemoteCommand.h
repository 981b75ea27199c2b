// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The command-line forms of the reading service: thin clients of its D-Bus methods.
enum class RemoteRequest {
    None,          // no argument: the program as always
    ReadSelection, // --read-selection
    ReadClipboard, // --read-clipboard
    PauseOrResume, // --pause
    Stop,          // --stop
    Help,          // --help
    Unknown,       // anything else
};

RemoteRequest ParseCommandLine(const QStringList &arguments);
// The service method that carries the request out.
QString MethodOf(RemoteRequest request);
// True when a request to read: with no program running, one is started to read it.
bool StartsProgram(RemoteRequest request);

// Hands the request to the program running in this session. False when none runs (or it
// did not answer), and the caller decides what to do.
bool SendToRunningProgram(RemoteRequest request);
// Asks the program running in this session, if any, to bring its window to the front: a
// plain start then ends, and one voice reads in a session. False when none answered.
bool BringRunningProgramForward();

QString UsageText();
