// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextBackup.h"

#include "platform/CodePage.h"
#include "platform/IniFile.h"

#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

// Each numeral is kept with its comma behind it, padded to four bytes: the encoder copies
// a fixed four bytes for every byte of text and moves on by the numeral's true length,
// so the inner loop has no branches and no digit arithmetic.
struct Numeral {
    char text[4];
    unsigned size; // digits and comma
};

constexpr std::array<Numeral, 256> MakeNumerals() {
    std::array<Numeral, 256> numerals{};
    for (unsigned value = 0; value < 256; ++value) {
        Numeral &numeral = numerals[value];
        char digits[3] = {};
        unsigned count = 0;
        unsigned rest = value;
        do {
            digits[count++] = char('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        for (unsigned i = 0; i < count; ++i)
            numeral.text[i] = digits[count - 1 - i];
        numeral.text[count] = ',';
        numeral.size = count + 1;
    }
    return numerals;
}

constexpr std::array<Numeral, 256> kNumerals = MakeNumerals();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A hand-edited piece: blanks, an optional sign, at least one digit, an optional
// fraction, blanks. Only the value modulo 256 matters, and unsigned arithmetic wraps
// modulo 2^32, a multiple of 256, so digits can be added up without any overflow check.
bool ReadPiece(const char *p, const char *end, unsigned char &byte) {
    while (p < end && IsBlank(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end || !IsDigit(*p))
        return false;
    unsigned value = 0;
    while (p < end && IsDigit(*p))
        value = value * 10 + unsigned(*p++ - '0');
    if (p < end && *p == '.') {
        ++p;
        while (p < end && IsDigit(*p))
            ++p;
    }
    while (p < end && IsBlank(*p))
        ++p;
    if (p != end)
        return false;
    byte = (unsigned char)(negative ? 0u - value : value);
    return true;
}

} // namespace

QByteArray EncodeTextBackup(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return {};
    const auto *input = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype count = bytes.size();
    qsizetype length = 0;
    for (qsizetype i = 0; i < count; ++i)
        length += kNumerals[input[i]].size;
    // The last numeral's comma and padding land in three spare bytes that are cut off.
    QByteArray value(length + 3, Qt::Uninitialized);
    char *out = value.data();
    for (qsizetype i = 0; i < count; ++i) {
        const Numeral &numeral = kNumerals[input[i]];
        std::memcpy(out, numeral.text, 4);
        out += numeral.size;
    }
    value.resize(length - 1);
    return value;
}

QByteArray DecodeTextBackup(QByteArrayView value) {
    const char *p = value.data();
    const char *const end = p + value.size();
    // Every byte takes at least one digit and, but for the last, a comma.
    QByteArray bytes((value.size() + 1) / 2, Qt::Uninitialized);
    char *out = bytes.data();
    while (p < end) {
        unsigned char byte = 0;
        bool isNumber = false;
        // The common case, a plain numeral, is read without looking for the comma first.
        const char *q = p;
        unsigned number = 0;
        while (q < end && IsDigit(*q))
            number = number * 10 + unsigned(*q++ - '0');
        if (q != p && (q == end || *q == ',')) {
            byte = (unsigned char)number;
            isNumber = true;
        } else {
            q = std::find(q, end, ',');
            isNumber = ReadPiece(p, q, byte);
        }
        if (isNumber) {
            if (byte == 0)
                break;
            *out++ = char(byte);
        }
        if (q == end)
            break;
        p = q + 1;
    }
    bytes.resize(out - bytes.data());
    return bytes;
}

namespace {

QString ReadTextBackup(const QString &path) {
    const QString value = IniFile::Read(path, QStringLiteral("LOVE"), QStringLiteral("qvt"));
    // A value is ASCII; any other character turns into a byte no numeral holds, and its
    // piece is skipped.
    QString text = CodePage::Decode(DecodeTextBackup(value.toLatin1()));
    // The text box knows one kind of line break; a stored one is a CR LF pair (an older
    // backup may hold bare LFs, which read the same).
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

bool WriteTextBackup(const QString &path, QString content) {
    // Line breaks are stored the way text files hold them, as CR LF.
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    content.replace(u'\n', QStringLiteral("\r\n"));
    const QByteArray value = EncodeTextBackup(CodePage::Encode(content));
    return IniFile::Write(path, QStringLiteral("LOVE"), QStringLiteral("qvt"),
                          QString::fromLatin1(value));
}

// One thread, so the stores land in the order they were asked for and the last one wins.
QThreadPool &BackupWriter() {
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return pool;
}

} // namespace

QFuture<bool> SaveTextBackupInBackground(const QString &file, const QString &content) {
    auto stored = std::make_shared<QPromise<bool>>();
    QFuture<bool> outcome = stored->future();
    stored->start();
    BackupWriter().start([path = file, content, stored] {
        stored->addResult(WriteTextBackup(path, content));
        stored->finish();
    });
    return outcome;
}

QFuture<QString> LoadTextBackupInBackground(const QString &file) {
    auto loaded = std::make_shared<QPromise<QString>>();
    QFuture<QString> text = loaded->future();
    loaded->start();
    // On the writer's thread, after every store asked for before.
    BackupWriter().start([path = file, loaded] {
        loaded->addResult(ReadTextBackup(path));
        loaded->finish();
    });
    return text;
}

void WaitForTextBackups() {
    BackupWriter().waitForDone();
}
