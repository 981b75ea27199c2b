// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles/EarlyWriteBack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void EarlyWriteBack::Grown(int descriptor, qint64 bytes) {
    if (descriptor < 0)
        return;
    sinceWrite_ += bytes;
    sinceSync_ += bytes;
    if (sinceWrite_ >= WriteStep) {
        sinceWrite_ = 0;
        // The file's size, not the descriptor's position: the encoders seek back to fill in
        // their headers. Data still buffered above the descriptor is started the next time.
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && status.st_size > started_) {
            // Only a hint: on a file system that cannot take it the syncs do all of it.
            ::sync_file_range(descriptor, started_, status.st_size - started_,
                              SYNC_FILE_RANGE_WRITE);
            started_ = status.st_size;
        }
    }
    // One sync at a time: on a slow disk they come as often as the disk allows.
    if (sinceSync_ >= SyncStep && !syncing_.load()) {
        sinceSync_ = 0;
        Finish();
        syncing_ = true;
        syncer_ = std::thread([this, descriptor] {
            ::fdatasync(descriptor);
            syncing_ = false;
        });
    }
}

void EarlyWriteBack::Finish() {
    if (syncer_.joinable())
        syncer_.join();
}
