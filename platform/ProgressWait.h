// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Long work running elsewhere (a worker thread) while the GUI thread waits in a modal
// progress dialog: the window repaints meanwhile, and the dialog shows itself only when
// the wait lasts. From the first moment the window takes no input; a request to close it
// cancels the work (where it can be cancelled), and the window closes once the wait is
// over.
struct ProgressWait {
    QString title;
    QString label;
    // Polled on the GUI thread.
    std::function<bool()> finished;
    // Share done, 0.0 to 1.0; without it the dialog shows a busy bar.
    std::function<double()> progress;
    // Offered as a Cancel button when set; called once when the user cancels.
    std::function<void()> cancel;
};

// Returns once `finished` says so. True when the work was cancelled (by the user, or by a
// request to close the window).
bool WaitWithProgress(QWidget *parent, const ProgressWait &wait);
