// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up anchor: the toolkit's floor for our window, a bare Qt window whose label and text
// box show Chinese text, so the font database is loaded as it must be for the main window.
// Prints "mapped" once the window is first exposed on screen, then leaves at once.
#include "ExposeReporter.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(548, 458);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("请输入要朗读的文字：")));
    auto *text = new QPlainTextEdit;
    text->setPlainText(QStringLiteral("床前明月光，疑是地上霜。举头望明月，低头思故乡。"));
    layout->addWidget(text);
    window.winId();
    ExposeReporter reporter;
    window.windowHandle()->installEventFilter(&reporter);
    window.show();
    return application.exec();
}
