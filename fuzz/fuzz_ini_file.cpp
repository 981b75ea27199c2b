// SPDX-License-Identifier: GPL-3.0-or-later
// The INI access: one entry written into any existing file, then read back.
//
// Input: three bytes giving the lengths of section, key and value, then those three
// (UTF-8, damaged or not), then the file's bytes as they were before the write.

#include "FuzzCheck.h"

#include "platform/IniFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

QByteArrayView Take(QByteArrayView &input, qsizetype length) {
    length = std::min(length, input.size());
    const QByteArrayView piece = input.first(length);
    input = input.sliced(length);
    return piece;
}

// UTF-8 as IniFile takes it: a mark at the start stays a character.
QString FromUtf8(QByteArrayView bytes) {
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                      QStringConverter::Flag::ConvertInitialBom)
        .decode(bytes);
}

QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Store(const QString &path, QByteArrayView bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes.data(), bytes.size()) == bytes.size();
}

// A name the way IniFile sees it: trimmed, in UTF-8, compared without regard to ASCII case.
QByteArray NameKey(const QString &name) {
    return name.trimmed().toUtf8().toLower();
}

// What IniFile::Write takes: a line break or a zero byte anywhere, a "]" in the section,
// an empty key, one with "=", or one that would read as a section or comment are refused.
bool Representable(const QString &section, const QString &key, const QString &value) {
    const QByteArray s = section.trimmed().toUtf8();
    const QByteArray k = key.trimmed().toUtf8();
    const QByteArray v = value.toUtf8();
    for (const QByteArray *text : {&s, &k, &v}) {
        if (text->contains('\n') || text->contains('\r') || text->contains('\0'))
            return false;
    }
    if (s.contains(']') || k.isEmpty() || k.contains('='))
        return false;
    return k[0] != '[' && k[0] != ';' && k[0] != '#';
}

// The value as it reads back: an INI line keeps no blanks around its value.
QString BlanksTrimmed(const QString &value) {
    qsizetype begin = 0;
    qsizetype end = value.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(value[begin]))
        ++begin;
    while (end > begin && blank(value[end - 1]))
        --end;
    return value.sliced(begin, end - begin);
}

// The section and key of the entries the file seems to hold, by a rough reading of its
// lines: the entries the write must leave as they read.
QList<std::pair<QString, QString>> EntriesOf(QByteArrayView file) {
    QList<std::pair<QString, QString>> entries;
    QByteArrayView section;
    qsizetype begin = 0;
    while (begin <= file.size() && entries.size() < 16) {
        qsizetype end = begin;
        // IniFile reads a zero byte as a line end too.
        while (end < file.size() && file[end] != '\n' && file[end] != '\r' && file[end] != '\0')
            ++end;
        const QByteArrayView line = file.sliced(begin, end - begin);
        const qsizetype close = line.indexOf(']');
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('[') && close > 0)
            section = line.sliced(1, close - 1);
        else if (equals > 0)
            entries.append({FromUtf8(section), FromUtf8(line.first(equals))});
        begin = end + 1;
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // Each write is committed to disk: scripts/run-fuzzers points TMPDIR at memory.
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("qvt.ini"));
    const QString backup = path + QStringLiteral(".bak");
    QFile::remove(backup);

    QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArrayView lengths = Take(input, 3);
    if (lengths.size() < 3)
        return 0;
    const QString section = FromUtf8(Take(input, uint8_t(lengths[0]) % 32));
    const QString key = FromUtf8(Take(input, uint8_t(lengths[1]) % 32));
    const QString value = FromUtf8(Take(input, uint8_t(lengths[2])));
    const QByteArrayView original = input;
    FUZZ_CHECK(Store(path, original));

    const QList<std::pair<QString, QString>> entries = EntriesOf(original);
    QList<QString> before;
    for (const auto &[s, k] : entries)
        before.append(IniFile::Read(path, s, k));

    const bool written = IniFile::Write(path, section, key, value);
    if (!Representable(section, key, value)) {
        FUZZ_CHECK(!written);
        FUZZ_CHECK(ReadAll(path) == original);
        FUZZ_CHECK(!QFile::exists(backup));
        return 0;
    }
    FUZZ_CHECK(written);
    FUZZ_CHECK(IniFile::Read(path, section, key) == BlanksTrimmed(value));
    // A copy of the file as it was, when one was made, is the file as it was.
    if (QFile::exists(backup))
        FUZZ_CHECK(ReadAll(backup) == original);

    const QByteArray writtenSection = NameKey(section);
    const QByteArray writtenKey = NameKey(key);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const auto &[s, k] = entries[i];
        if (NameKey(s) == writtenSection && NameKey(k) == writtenKey)
            continue;
        FUZZ_CHECK(IniFile::Read(path, s, k) == before[i]);
    }
    return 0;
}
