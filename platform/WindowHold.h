// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

// A window held while work it started runs elsewhere. Until the work's dialog shows (after a
// while) and blocks it, the window must not start anything else (a click on another button
// would end the work), and a request to close it must not tear the window down around the
// work: its input is swallowed from the first moment, and a close request is put off until
// the hold is released, telling the work first so that it can stop.
class WindowHold : public QObject {
    Q_OBJECT
public:
    explicit WindowHold(QWidget *window, QObject *parent = nullptr);
    ~WindowHold() override;

    // The window takes input again; a close put off meanwhile is made again, once whatever
    // runs now has returned. Harmless when repeated.
    void Release();

Q_SIGNALS:
    // The window was asked to close, the first time.
    void closeRequested();

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    bool IsInWindow(QObject *receiver) const;
    bool IsWindowShortcut(QEvent *event) const;

    QPointer<QWidget> window_;
    bool holding_ = false;
    bool closeRequested_ = false;
};
