// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <atomic>
#include <thread>

// Gets a growing file's data onto the disk while the rest of the file is still being made, so
// that the sync that makes it safe before it takes its name finds little left to wait for: a
// quarter of an hour of WAV is 40 MB, whose writing and whose blocks' bookkeeping kept that sync
// busy for a tenth of a second once the export was otherwise done. Every few megabytes the
// kernel is told to start writing them; every few more, the file is synced on a thread of its
// own, one sync at a time, while the export goes on.
class EarlyWriteBack {
public:
    EarlyWriteBack() = default;
    EarlyWriteBack(const EarlyWriteBack &) = delete;
    EarlyWriteBack &operator=(const EarlyWriteBack &) = delete;
    ~EarlyWriteBack() { Finish(); }

    // `bytes` more have been handed to the file open on `descriptor`.
    void Grown(int descriptor, qint64 bytes);
    // Waits for a sync under way; the descriptor may be closed after this.
    void Finish();

private:
    // How much is handed over between two starts of the writing: enough that the calls cost
    // nothing against the writing, little against what the final sync may wait for.
    static constexpr qint64 WriteStep = 4 << 20;
    // And between two syncs: each commits the file system's journal, which a slow disk takes
    // a while over.
    static constexpr qint64 SyncStep = 16 << 20;

    qint64 sinceWrite_ = 0;
    qint64 sinceSync_ = 0;
    qint64 started_ = 0; // the file's bytes whose writing has been started
    std::thread syncer_;
    std::atomic<bool> syncing_{false};
};
