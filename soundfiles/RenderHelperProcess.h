// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// One running render helper: a child process whose standard input and output are the two ends
// of one local socket, so that writing to a helper that died reports an error instead of
// raising SIGPIPE in the program.
class RenderHelperProcess {
public:
    RenderHelperProcess() = default;
    RenderHelperProcess(const RenderHelperProcess &) = delete;
    RenderHelperProcess &operator=(const RenderHelperProcess &) = delete;
    // Kills the helper if it still runs, and waits for it.
    ~RenderHelperProcess();

    // `argument`, when given, is the helper's one command-line argument.
    bool Start(const QString &program, const QByteArray &argument = {});
    bool Send(const QByteArray &bytes);
    // Reads what has arrived, at most `capacity` bytes; 0 at the end of the helper's output,
    // -1 when nothing is there yet or on an error (see errno).
    qsizetype Receive(char *buffer, qsizetype capacity);
    int Descriptor() const { return socket_; }
    // Tells the helper there is no more work; it ends on its own.
    void EndInput();
    // Tells the helper there is no more work, waits up to `waitMs` for it to end and kills it
    // after that.
    void Finish(int waitMs);
    // Ends the helper at once.
    void Kill();

private:
    pid_t pid_ = -1;
    int socket_ = -1;
};
