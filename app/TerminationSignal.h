// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A logout or a system shutdown asks the program to end with SIGTERM. It then closes `window`
// from the event loop as a close by the user does: a reading stops, a running export is
// cancelled (its partial file removed), and the text backups under way land before the
// program exits. Called once, for the main window.
void CloseOnTerminationSignal(QWidget &window);
