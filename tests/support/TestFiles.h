// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The whole content of the file; empty when it cannot be read.
QByteArray ReadBytes(const QString &path);

// Writes `bytes` as the whole content of the file; failing to, fails the running test.
void WriteBytes(const QString &path, const QByteArray &bytes);

// A tmpfs of the given size ("64k", "512m", ...) on `folder` (made when missing) for as
// long as the object lives. Mounting needs root; a caller checks mounted() and skips
// when it is not allowed.
class TmpfsMount {
public:
    TmpfsMount(const QString &folder, const QString &size);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool mounted() const { return mounted_; }
    // Mounts it again read-only; false when that fails.
    bool makeReadOnly();

private:
    QByteArray folder_;
    bool mounted_ = false;
};
