// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

// Installed on a window before it is shown: prints "mapped" the moment the window is first
// exposed on screen and leaves the process at once, so nothing after start-up is timed.
class ExposeReporter : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            std::fputs("mapped\n", stdout);
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }
};
