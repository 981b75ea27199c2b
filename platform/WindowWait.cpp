// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowWait.h"

#include "platform/WindowHold.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int ShowAfterMilliseconds = 300;

} // namespace

WindowWait::WindowWait(QWidget *inWindow, const WaitLook &look)
    : QObject(inWindow ? inWindow->window() : nullptr), progress_(look.progress) {
    QWidget *window = inWindow ? inWindow->window() : nullptr;
    hold_ = new WindowHold(window, this);
    connect(hold_, &WindowHold::closeRequested, this, &WindowWait::AskToCancel);

    dialog_ = new QProgressDialog(
        look.label, look.cancelButton ? QStringLiteral("取消") : QString(), 0, 0, window);
    // The bar is set directly: the dialog's own setValue runs the event loop once it shows.
    bar_ = new QProgressBar;
    bar_->setRange(0, progress_ ? 100 : 0);
    dialog_->setBar(bar_);
    dialog_->setWindowTitle(look.title);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(ShowAfterMilliseconds);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    // Starts the dialog's clock, which shows it when the wait has lasted.
    dialog_->setValue(0);
    connect(dialog_, &QProgressDialog::canceled, this, &WindowWait::AskToCancel);
}

WindowWait::~WindowWait() {
    // Gone with the window before it ended: the dialog goes with the window too.
    if (!ended_ && dialog_)
        dialog_->deleteLater();
}

void WindowWait::SetProgress(double share) {
    if (progress_ && !ended_)
        bar_->setValue(std::clamp(int(share * 100), 0, 100));
}

bool WindowWait::End() {
    if (ended_)
        return false;
    ended_ = true;
    if (dialog_) {
        dialog_->hide();
        dialog_->deleteLater();
    }
    hold_->Release();
    deleteLater();
    return true;
}

void WindowWait::AskToCancel() {
    if (cancelAsked_ || ended_)
        return;
    cancelAsked_ = true;
    Q_EMIT cancelRequested();
}
