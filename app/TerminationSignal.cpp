// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TerminationSignal.h"

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The signal handler may only do what is async-signal-safe: it writes a byte to this pipe,
// and the event loop (the main one, or the nested one of a progress wait) reads it.
int wakePipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    errno = saved;
}

// A message box or file dialog runs a loop of its own over the window, and the code that opened
// it goes on once it returns: the window must not be destroyed under it. It is answered as
// with Esc first, and the window is closed once no such dialog is left. A progress wait
// needs no such care: it takes the close request itself and cancels its work.
void CloseOnceNoDialogIsOpen(QWidget &window) {
    QWidget *modal = QApplication::activeModalWidget();
    auto *dialog = qobject_cast<QDialog *>(modal);
    if (dialog && !qobject_cast<QProgressDialog *>(dialog)) {
        dialog->reject();
        QTimer::singleShot(0, &window, [&window] { CloseOnceNoDialogIsOpen(window); });
        return;
    }
    // A second signal during the close's fade asks nothing new: the close ignores it.
    window.close();
}

} // namespace

void CloseOnTerminationSignal(QWidget &window) {
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return;
    }
    auto *notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char bytes[64];
        while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {
        }
        CloseOnceNoDialogIsOpen(window);
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}
