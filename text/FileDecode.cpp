// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/FileDecode.h"

#include "text/TextDecoding.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Small enough that a cancel is heeded at once, large enough that reading costs no more
// than in one piece.
constexpr qint64 Chunk = qint64(8) << 20;

} // namespace

FileDecode::FileDecode(std::shared_ptr<QFile> file, QObject *parent)
    : QObject(parent), file_(std::move(file)) {}

FileDecode::~FileDecode() {
    cancelled_ = true;
    if (worker_.joinable())
        worker_.join();
}

void FileDecode::Start() {
    worker_ = std::thread([this] { Run(); });
}

void FileDecode::Run() {
    // Reading and decoding a big file take a core for a second or two: the window's thread,
    // painting meanwhile, goes first.
    ::setpriority(PRIO_PROCESS, id_t(::gettid()), 10);
    const qint64 size = file_->size();
    QByteArray bytes;
    // Room for one more chunk than the file says it has, so the read that finds its end
    // copies nothing; a file that says nothing of its size (under /proc) grows as it goes.
    bytes.reserve(size + Chunk);
    for (;;) {
        if (cancelled_) {
            Q_EMIT Ended();
            return;
        }
        const qsizetype at = bytes.size();
        bytes.resize(at + Chunk);
        const qint64 read = file_->read(bytes.data() + at, Chunk);
        bytes.resize(at + std::max<qint64>(read, 0));
        if (read <= 0)
            break;
        if (size > 0)
            Q_EMIT Progressed(std::min(1.0, double(bytes.size()) / double(size)));
    }
    if (cancelled_) {
        Q_EMIT Ended();
        return;
    }
    if (file_->error() != QFileDevice::NoError) {
        failed_ = true;
        Q_EMIT Ended();
        return;
    }
    text_ = DecodeTextFile(bytes);
    Q_EMIT Ended();
}
