// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class MainWindow;
class Paths;
class QApplication;

// Runs the program over its files in `paths`: creates the run's values, shows the main window,
// dispatches events until the main window is gone (whatever other window is still open), then
// releases everything. `beforeShow` sees the window once created (measurements). The reading
// service is offered on the session bus; `firstRequest` names one of its methods to carry out
// once the window is shown. Returns the exit code.
int RunProgram(QApplication &application, const Paths &paths,
               const std::function<void(MainWindow &)> &beforeShow = {},
               const QString &firstRequest = {});
