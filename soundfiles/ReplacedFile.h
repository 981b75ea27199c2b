// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The earlier file of a name a finished file is about to take. Taking the name frees the earlier
// file inside the rename, which gives its blocks back to the file system there and then: some
// twenty milliseconds for a quarter of an hour of WAV, which the export would wait for. Held
// open across the rename, the earlier file is only freed when it is let go, and that happens on
// a thread of its own once the new file is in place.
class ReplacedFile {
public:
    // Opens the file at `path`, when there is one to open.
    explicit ReplacedFile(const QString &path);
    ReplacedFile(const ReplacedFile &) = delete;
    ReplacedFile &operator=(const ReplacedFile &) = delete;
    // Lets it go, on a thread of its own.
    ~ReplacedFile();

private:
    int descriptor_ = -1;
};
