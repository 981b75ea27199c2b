// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the files of the given folders (or the given files) to a fuzz target once each,
// the way libFuzzer replays its corpus: the normal build checks the seed corpus and every
// kept finding without clang. A failed check aborts, naming the file first.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv) {
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        // A target without any kept finding has no folder of them.
        if (!QFileInfo::exists(path)) {
            std::fprintf(stderr, "replay: %s does not exist, nothing to replay there\n",
                         qPrintable(path));
            continue;
        }
        if (!QFileInfo(path).isDir()) {
            files.append(path);
            continue;
        }
        QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    files.sort();
    for (const QString &path : std::as_const(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        std::fprintf(stderr, "replay: %s\n", qPrintable(path));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                               size_t(bytes.size()));
    }
    std::printf("replay: %lld inputs passed\n", static_cast<long long>(files.size()));
    return 0;
}
