// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgressWait.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int PollMilliseconds = 30;
constexpr int ShowAfterMilliseconds = 300;

// The dialog blocks its window only once it shows, after a while. Until then the window
// must not start anything else (a click on another button would end the work), and a
// request to close it must not tear the window down around the wait: its input is
// swallowed from the first moment, and a close request is put off until the wait is
// over, cancelling the work first where it can be cancelled.
class WindowHeld : public QObject {
public:
    WindowHeld(QWidget *window, std::function<void()> cancel)
        : window_(window), cancel_(std::move(cancel)) {
        if (window_)
            qApp->installEventFilter(this);
    }
    ~WindowHeld() override {
        if (!window_)
            return;
        qApp->removeEventFilter(this);
        // Made again once the wait's own dialog and loop are gone.
        if (closeRequested_)
            QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
    }

    bool closeRequested() const { return closeRequested_; }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (event->type() == QEvent::Close && receiver == window_) {
            event->ignore();
            if (!closeRequested_ && cancel_)
                cancel_();
            closeRequested_ = true;
            return true;
        }
        return IsUserInput(event->type()) && IsInWindow(receiver) && !IsWindowShortcut(event);
    }

private:
    static bool IsUserInput(QEvent::Type type) {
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
            return true;
        default:
            return false;
        }
    }

    bool IsInWindow(QObject *receiver) const {
        const auto *widget = qobject_cast<QWidget *>(receiver);
        return widget && widget->window() == window_;
    }

    // The window's own shortcuts (Esc closes it) still reach it: they only ask to close.
    bool IsWindowShortcut(QEvent *event) const {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        const QList<QShortcut *> shortcuts = window_->findChildren<QShortcut *>();
        return std::any_of(shortcuts.begin(), shortcuts.end(), [&](const QShortcut *shortcut) {
            return shortcut->isEnabled() && shortcut->key() == pressed;
        });
    }

    QPointer<QWidget> window_;
    std::function<void()> cancel_;
    bool closeRequested_ = false;
};

} // namespace

bool WaitWithProgress(QWidget *parent, const ProgressWait &wait) {
    if (wait.finished())
        return false;
    bool cancelled = false;
    const auto cancelOnce = [&] {
        if (cancelled || !wait.cancel)
            return;
        cancelled = true;
        wait.cancel();
    };
    WindowHeld held(parent ? parent->window() : nullptr, cancelOnce);
    QProgressDialog dialog(wait.label, wait.cancel ? QStringLiteral("取消") : QString(), 0,
                           wait.progress ? 100 : 0, parent);
    dialog.setWindowTitle(wait.title);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(ShowAfterMilliseconds);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (wait.finished()) {
            loop.quit();
            return;
        }
        // Also what makes the dialog appear once the wait has lasted.
        dialog.setValue(wait.progress ? static_cast<int>(wait.progress() * 100) : 0);
    });
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, cancelOnce);
    poll.start(PollMilliseconds);
    loop.exec();
    return cancelled;
}
