// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles/EarlyWriteBack.h"

#include <fcntl.h>
#include <sys/stat.h>

void EarlyWriteBack::Grown(int descriptor, qint64 bytes) {
    sinceLast_ += bytes;
    if (sinceLast_ < Step || descriptor < 0)
        return;
    sinceLast_ = 0;
    // The file's size, not the descriptor's position: the encoders seek back to fill in their
    // headers. Data still buffered above the descriptor is started the next time.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || status.st_size <= started_)
        return;
    // Only a hint: on a file system that cannot take it the final sync simply does all of it.
    ::sync_file_range(descriptor, started_, status.st_size - started_, SYNC_FILE_RANGE_WRITE);
    started_ = status.st_size;
}
