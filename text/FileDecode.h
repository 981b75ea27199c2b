// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

class QFile;

// Reads an open file to its end and decodes its text (DecodeTextFile) on a thread of its
// own: a file of hundreds of megabytes takes a second or more, which no window may wait
// through. Progress and the end come as signals, on the receiver's thread.
class FileDecode : public QObject {
    Q_OBJECT
public:
    explicit FileDecode(std::shared_ptr<QFile> file, QObject *parent = nullptr);
    // Stops the reading and waits for the worker.
    ~FileDecode() override;

    // Starts the worker, once whoever waits for Ended listens: a small file is done at once.
    // The file is read from the worker until Ended, and must not be touched meanwhile.
    void Start();
    // The reading stops at the next chunk; Ended follows.
    void Cancel() { cancelled_ = true; }

    // Once Ended: whether the file failed to read (its errorString says why), whether the
    // reading was cancelled, and else the text.
    bool Failed() const { return failed_; }
    bool Cancelled() const { return cancelled_; }
    QString TakeText() { return std::move(text_); }

Q_SIGNALS:
    // Share of the file read, 0.0 to 1.0.
    void Progressed(double share);
    void Ended();

private:
    void Run();

    std::shared_ptr<QFile> file_;
    std::atomic<bool> cancelled_{false};
    bool failed_ = false;
    QString text_;
    std::thread worker_;
};
