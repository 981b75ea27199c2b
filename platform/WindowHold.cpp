// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowHold.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace {

// Only these event types are swallowed. Paint, resize, timer and other events still reach the
// window, so it goes on painting while held.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    // Typed through an input method, or dropped: text all the same.
    case QEvent::InputMethod:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

// With a null window, no filter is installed and holding_ stays false, so Release and the
// destructor do nothing.
WindowHold::WindowHold(QWidget *window, QObject *parent) : QObject(parent), window_(window) {
    if (!window_)
        return;
    // A filter on the application sees every object's events before that object does, including
    // the window's children.
    qApp->installEventFilter(this);
    holding_ = true;
}

WindowHold::~WindowHold() {
    // Gone without a release only with the window itself, which then needs no close.
    if (holding_)
        qApp->removeEventFilter(this);
}

void WindowHold::Release() {
    if (!holding_)
        return;
    // Cleared before the re-close is queued. By the time the queued close runs, the filter is
    // gone, so the close passes.
    holding_ = false;
    qApp->removeEventFilter(this);
    if (closeRequested_ && window_)
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
}

bool WindowHold::eventFilter(QObject *receiver, QEvent *event) {
    // Every close of the window is refused while held, but only the first emits closeRequested.
    if (event->type() == QEvent::Close && receiver == window_) {
        event->ignore();
        if (!closeRequested_) {
            closeRequested_ = true;
            Q_EMIT closeRequested();
        }
        return true;
    }
    // Input is swallowed only for widgets whose top-level is the window, so other windows, such as
    // the progress dialog, still get theirs.
    return IsUserInput(event->type()) && IsInWindow(receiver) && !IsWindowShortcut(event);
}

bool WindowHold::IsInWindow(QObject *receiver) const {
    const auto *widget = qobject_cast<QWidget *>(receiver);
    return widget && widget->window() == window_;
}

// The window's own shortcuts (Esc closes it) still reach it: they only ask to close.
bool WindowHold::IsWindowShortcut(QEvent *event) const {
    if (event->type() != QEvent::KeyPress)
        return false;
    // Matches against enabled QShortcut children of the window only.
    const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
    const QList<QShortcut *> shortcuts = window_->findChildren<QShortcut *>();
    return std::any_of(shortcuts.begin(), shortcuts.end(), [&](const QShortcut *shortcut) {
        return shortcut->isEnabled() && shortcut->key() == pressed;
    });
}
