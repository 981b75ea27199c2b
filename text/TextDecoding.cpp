// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextDecoding.h"

#include "platform/CodePage.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// A text decoded in one piece: a mark inside it stays a character, nothing is skipped.
constexpr auto DecodeFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

QByteArrayView UpToZeroByte(QByteArrayView bytes) {
    // An empty view may have no data at all, and memchr must not see a null pointer.
    if (bytes.isEmpty())
        return bytes;
    const void *zero = std::memchr(bytes.data(), 0, size_t(bytes.size()));
    return zero ? bytes.first(static_cast<const char *>(zero) - bytes.data()) : bytes;
}

QString UpToZeroChar(QString text) {
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    return QStringDecoder(encoding, DecodeFlags).decode(bytes);
}

bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The text of bytes that are valid UTF-8 throughout, or nothing. A GBK file shows its
// first Chinese character within the first chunk, so it is given up there instead of
// being decoded whole before the decoding it really needs.
std::optional<QString> DecodeStrictUtf8(QByteArrayView bytes) {
    constexpr qsizetype Chunk = qsizetype(1) << 20;
    // UTF-8 never takes fewer bytes than UTF-16 code units.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = std::min(at + Chunk, bytes.size());
        // Each chunk is decoded on its own, so none may end inside a character.
        for (int back = 0; back < 3 && end < bytes.size() && IsUtf8Continuation(bytes[end]); ++back)
            --end;
        QStringDecoder decoder(QStringConverter::Utf8, DecodeFlags);
        out = decoder.appendToBuffer(out, bytes.sliced(at, end - at));
        if (decoder.hasError())
            return std::nullopt;
        at = end;
    }
    text.truncate(out - text.constData());
    return text;
}

// GBK's two-byte characters: lead 0x81..0xFE, trail 0x40..0xFE.
constexpr int GbkLeads = 0xFE - 0x81 + 1;
constexpr int GbkTrails = 0xFE - 0x40 + 1;

// The character of every two-byte code, 0 where the code page has none, taken from the
// code page itself once. Each code is followed by a line feed, which no code page
// sequence swallows, so an invalid code cannot shift the ones after it.
const std::vector<char16_t> &GbkPairs() {
    static const std::vector<char16_t> pairs = [] {
        QByteArray codes;
        codes.reserve(GbkLeads * GbkTrails * 3);
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail)
                codes.append(char(lead)).append(char(trail)).append('\n');
        }
        const QStringList decoded = CodePage::Decode(codes).split(u'\n');
        std::vector<char16_t> table(GbkLeads * GbkTrails, 0);
        for (int i = 0; i < int(table.size()) && i < decoded.size(); ++i) {
            if (decoded[i].size() == 1 && decoded[i][0] != QChar::ReplacementCharacter)
                table[i] = decoded[i][0].unicode();
        }
        return table;
    }();
    return pairs;
}

// The code page's text of the bytes. ASCII and GBK's two-byte characters, nearly all
// of a Chinese text, go through a table, several times faster than the general
// decoder; from the first other sequence (a four-byte character, an invalid byte) on,
// the general decoder takes the rest.
QString DecodeCodePage(QByteArrayView bytes) {
    const std::vector<char16_t> &pairs = GbkPairs();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            *out++ = *p++;
            continue;
        }
        if (*p < 0x81 || *p > 0xFE || end - p < 2 || p[1] < 0x40 || p[1] > 0xFE)
            break;
        const char16_t c = pairs[(p[0] - 0x81) * GbkTrails + (p[1] - 0x40)];
        if (c == 0)
            break;
        *out++ = c;
        p += 2;
    }
    text.truncate(out - reinterpret_cast<const char16_t *>(text.constData()));
    if (p < end)
        text += CodePage::Decode(bytes.sliced(reinterpret_cast<const char *>(p) - bytes.data()));
    return text;
}

} // namespace

QString DecodeTextFile(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Decode(QStringConverter::Utf8, UpToZeroByte(bytes.sliced(3)));
    if (bytes.startsWith("\xFF\xFE"))
        return UpToZeroChar(Decode(QStringConverter::Utf16LE, bytes.sliced(2)));
    if (bytes.startsWith("\xFE\xFF"))
        return UpToZeroChar(Decode(QStringConverter::Utf16BE, bytes.sliced(2)));
    // Neither UTF-8 nor GB18030 uses a zero byte inside a character.
    const QByteArrayView text = UpToZeroByte(bytes);
    if (std::optional<QString> utf8 = DecodeStrictUtf8(text))
        return *std::move(utf8);
    return DecodeCodePage(text);
}
