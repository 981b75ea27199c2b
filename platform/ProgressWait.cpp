#include "platform/ProgressWait.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace {
constexpr int PollMilliseconds = 30;
constexpr int ShowAfterMilliseconds = 300;
} // namespace

bool WaitWithProgress(QWidget *parent, const ProgressWait &wait) {
    if (wait.finished())
        return false;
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
    bool cancelled = false;
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
        if (cancelled || !wait.cancel)
            return;
        cancelled = true;
        wait.cancel();
    });
    poll.start(PollMilliseconds);
    loop.exec();
    return cancelled;
}
