// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class MainWindow;
class QApplication;
class RunValues;

// Runs the program with the run's values `run`: shows the main window over its engine and
// folders, dispatches events until the main window is gone (whatever other window is still
// open), then releases everything else. `beforeShow` sees the window once created
// (measurements). The reading service is offered on the session bus; `firstRequest` names one
// of its methods to carry out once the window is shown. Returns the exit code.
int RunProgram(QApplication &application, RunValues &run,
               const std::function<void(MainWindow &)> &beforeShow = {},
               const QString &firstRequest = {});
