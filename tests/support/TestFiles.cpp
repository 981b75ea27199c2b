// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/mount.h>

// A missing or unreadable file gives the same empty result as an empty file.
QByteArray ReadBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // On failure, QVERIFY and QCOMPARE record it and return from this function, so nothing after
    // them runs.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

TmpfsMount::TmpfsMount(const QString &folder, const QString &size)
    : folder_(QFile::encodeName(folder)) {
    QDir().mkpath(folder);
    const QByteArray options = "size=" + size.toLatin1();
    // Without the right to mount, the folder is still made but mounted_ stays false.
    mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) == 0;
}

TmpfsMount::~TmpfsMount() {
    // Detached even while something still holds a file in it.
    if (mounted_)
        ::umount2(folder_.constData(), MNT_DETACH);
}

// Remounting keeps the files already in the tmpfs; nothing is tried when it never mounted.
bool TmpfsMount::makeReadOnly() {
    return mounted_ &&
           ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
