// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Starts the disk writing a growing file's data while the rest of the file is still being made,
// a few megabytes at a time, so that the sync that makes it safe before it takes its name finds
// little left to wait for: a quarter of an hour of WAV is 40 MB, which a disk takes a tenth of a
// second or more to write once the export is otherwise done. Nothing is waited for here; the
// kernel writes in the background while the export goes on.
class EarlyWriteBack {
public:
    // `bytes` more have been handed to the file open on `descriptor`.
    void Grown(int descriptor, qint64 bytes);

private:
    // What is handed over in between: enough that the calls cost nothing against the writing,
    // little against what the final sync may wait for.
    static constexpr qint64 Step = 4 << 20;

    qint64 sinceLast_ = 0;
    qint64 started_ = 0; // the file's bytes whose writing has been started
};
