// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles/ReplacedFile.h"

#include <QFile>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

ReplacedFile::ReplacedFile(const QString &path)
    : descriptor_(::open(QFile::encodeName(path).constData(),
                         O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {}

ReplacedFile::~ReplacedFile() {
    if (descriptor_ < 0)
        return;
    // Nothing waits for it: at the latest the process's end closes it.
    std::thread([descriptor = descriptor_] { ::close(descriptor); }).detach();
}
