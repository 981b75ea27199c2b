// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up anchor: a bare Qt window. Prints "mapped" once it is first exposed on
// screen, then leaves at once.
#include "ExposeReporter.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(548, 458);
    window.winId();
    ExposeReporter reporter;
    window.windowHandle()->installEventFilter(&reporter);
    window.show();
    return application.exec();
}
