// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <optional>

// Helpers that make a window's controls the way a form declares them: each control is
// a child of the window, named after its unit and placed at its geometry.

// A control of the given type, named `unitName` and placed at left, top, width, height.
template <class Control>
Control *Declare(QWidget *window, const char *unitName, int left, int top, int width, int height) {
    auto *control = new Control(window);
    control->setObjectName(QString::fromUtf8(unitName));
    control->setGeometry(left, top, width, height);
    return control;
}

// A push button with its caption.
inline QPushButton *DeclareButton(QWidget *window, const char *unitName, const QString &caption,
                                  int left, int top, int width, int height) {
    auto *button = Declare<QPushButton>(window, unitName, left, top, width, height);
    button->setText(caption);
    return button;
}

// A label with its caption; given a colour, the caption is drawn in it (through the
// label's palette), otherwise the palette is left alone.
inline QLabel *DeclareLabel(QWidget *window, const char *unitName, const QString &caption, int left,
                            int top, int width, int height,
                            const std::optional<QColor> &colour = std::nullopt) {
    auto *label = Declare<QLabel>(window, unitName, left, top, width, height);
    label->setText(caption);
    if (colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *colour);
        label->setPalette(palette);
    }
    return label;
}
