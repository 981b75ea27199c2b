// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileRenderJob.h"

FileRenderJob::FileRenderJob() {
    // Made on one thread, finished on another and let go on whichever holds it last: it takes
    // no events, so it belongs to no thread, and its signals reach each receiver on the
    // receiver's own.
    moveToThread(nullptr);
}

void FileRenderJob::WaitFinished() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return finished_.load(); });
}

void FileRenderJob::SetProgress(double share) {
    progress_ = share;
    // Every tenth of a second or so a range comes back: a signal for each would keep the
    // window's thread busy for nothing a progress bar can show.
    const int percent = int(share * 100);
    if (percent_.exchange(percent) != percent)
        Q_EMIT Progressed(share);
}

void FileRenderJob::Finish(Outcome outcome) {
    {
        std::lock_guard lock(mutex_);
        if (finished_)
            return;
        outcome_ = outcome;
        if (outcome == Outcome::Written)
            progress_ = 1.0;
        finished_ = true;
    }
    changed_.notify_all();
    Q_EMIT Finished();
}
