// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QProgressBar;
class QProgressDialog;
class QWidget;
class WindowHold;

// How a wait shows itself once it has lasted.
struct WaitLook {
    QString title;
    QString label;
    // A bar of the share done; otherwise a busy bar.
    bool progress = false;
    // A 取消 button.
    bool cancelButton = false;
};

// The window's side of long work running elsewhere (a worker thread, helper processes): the
// window takes no input from the first moment and goes on painting, a modal progress dialog
// shows itself only when the wait lasts, and a request to close the window asks the work to
// stop and is made again once the wait is over. Whoever started the work ends the wait when
// the work's own end is signalled; nothing here asks after the work.
class WindowWait : public QObject {
    Q_OBJECT
public:
    // Belongs to the window (the one `inWindow` is in) and goes with it.
    WindowWait(QWidget *inWindow, const WaitLook &look);
    ~WindowWait() override;

    // Share done, 0.0 to 1.0; a wait with a busy bar ignores it.
    void SetProgress(double share);
    // Ends the wait: the dialog goes, the window takes input again and a close asked for
    // meanwhile is made; the wait deletes itself afterwards. False when it had ended already.
    bool End();
    // Whether the user cancelled, or asked the window to close, during the wait.
    bool CancelAsked() const { return cancelAsked_; }

Q_SIGNALS:
    // Once, when 取消 is clicked or the window is asked to close: the work should stop.
    void cancelRequested();

private:
    void AskToCancel();

    WindowHold *hold_ = nullptr;
    QPointer<QProgressDialog> dialog_;
    QProgressBar *bar_ = nullptr;
    bool progress_ = false;
    bool cancelAsked_ = false;
    bool ended_ = false;
};
