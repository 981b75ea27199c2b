// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles/RenderHelperProcess.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The program's own environment, passed on unchanged to each helper.
extern char **environ;

RenderHelperProcess::~RenderHelperProcess() {
    // Kills and reaps a helper that is still running, so no child process or socket outlives the
    // object.
    Kill();
}

bool RenderHelperProcess::Start(const QString &program, const QByteArray &argument) {
    int ends[2];
    // One socket carries both directions; dup2 clears close-on-exec only on the helper's stdin and
    // stdout copies, and the program's end never reaches the helper.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    // Room for a few blocks of samples, so the helper rarely waits for the program to read.
    const int buffer = 1 << 20;
    ::setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    ::setsockopt(ends[0], SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // Nothing else of the program's (sound device, display connection, files) goes along.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const QByteArray path = QFile::encodeName(program);
    // An empty argument ends the list right after the path, so the helper never receives an empty
    // argument.
    char *arguments[] = {const_cast<char *>(path.constData()),
                         argument.isEmpty() ? nullptr : const_cast<char *>(argument.constData()),
                         nullptr};
    const int failed =
        ::posix_spawn(&pid_, path.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // pid_ is set back to -1, so Kill and Finish leave this failed start alone.
    if (failed != 0) {
        pid_ = -1;
        ::close(ends[0]);
        return false;
    }
    socket_ = ends[0];
    return true;
}

bool RenderHelperProcess::Send(const QByteArray &bytes) {
    qsizetype sent = 0;
    // Loops over partial sends; with MSG_NOSIGNAL, a helper that has gone makes this return false
    // instead of raising SIGPIPE.
    while (sent < bytes.size()) {
        const ssize_t count =
            ::send(socket_, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        sent += count;
    }
    return true;
}

qsizetype RenderHelperProcess::Receive(char *buffer, qsizetype capacity) {
    for (;;) {
        // Never blocks: -1 with EAGAIN when nothing is waiting, 0 once the helper has closed its
        // end.
        const ssize_t count = ::recv(socket_, buffer, size_t(capacity), MSG_DONTWAIT);
        if (count < 0 && errno == EINTR)
            continue;
        return count;
    }
}

void RenderHelperProcess::EndInput() {
    // A half-close: the helper reads the end of its input while the program can still read what
    // the helper sends.
    if (socket_ >= 0)
        ::shutdown(socket_, SHUT_WR);
}

void RenderHelperProcess::Finish(int waitMs) {
    if (pid_ < 0)
        return;
    EndInput();
    // The helper ends as soon as it reads the end of its input, within a millisecond or two;
    // a short poll keeps the wait for it as short.
    for (int waited = 0; waited <= waitMs * 2; ++waited) {
        const pid_t ended = ::waitpid(pid_, nullptr, WNOHANG);
        // Any waitpid error other than EINTR also counts as ended, since no child is left to wait
        // for.
        if (ended == pid_ || (ended < 0 && errno != EINTR)) {
            pid_ = -1;
            ::close(socket_);
            socket_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    Kill();
}

void RenderHelperProcess::Kill() {
    if (pid_ >= 0) {
        ::kill(pid_, SIGKILL);
        // Reaps the killed helper, retrying whenever a signal interrupts the wait.
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    if (socket_ >= 0) {
        ::close(socket_);
        socket_ = -1;
    }
}
