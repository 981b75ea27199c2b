// SPDX-License-Identifier: GPL-3.0-or-later
// The import's choice of encoding and its decoding of any file's bytes.

#include "FuzzCheck.h"

#include "platform/CodePage.h"
#include "text/TextDecoding.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <cstddef>
#include <cstdint>

namespace {

QByteArrayView UpToZero(QByteArrayView bytes) {
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.first(zero);
}

QString UpToZero(QString text) {
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

// The text by Qt's general decoders alone, the way the import describes it.
QString Expected(QByteArrayView bytes) {
    constexpr auto flags =
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringConverter::Utf8, flags).decode(UpToZero(bytes.sliced(3)));
    if (bytes.startsWith("\xFF\xFE"))
        return UpToZero(QStringDecoder(QStringConverter::Utf16LE, flags).decode(bytes.sliced(2)));
    if (bytes.startsWith("\xFE\xFF"))
        return UpToZero(QStringDecoder(QStringConverter::Utf16BE, flags).decode(bytes.sliced(2)));
    const QByteArrayView text = UpToZero(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, flags);
    const QString asUtf8 = utf8.decode(text);
    if (!utf8.hasError())
        return asUtf8;
    return CodePage::Decode(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = DecodeTextFile(bytes);
    FUZZ_CHECK(!text.contains(QChar(0)));
    // The fast paths (UTF-8 in chunks, the GBK table) give what the general decoders give.
    FUZZ_CHECK(text == Expected(bytes));
    return 0;
}
