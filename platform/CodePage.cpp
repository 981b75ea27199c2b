// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Stateless: a text cut off in the middle of a character still converts whole, with a
// replacement character at the cut. ConvertInitialBom: a text that starts with U+FEFF
// keeps it, so every text comes back exactly as it went in.
constexpr auto kFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// Qt knows GB18030 only through ICU. Without it the texts go out as UTF-8 rather than
// being lost; Debian's Qt is always built with ICU.
constexpr const char *kName = "GB18030";

} // namespace

namespace CodePage {

QByteArray Encode(const QString &text) {
    QStringEncoder encoder(kName, kFlags);
    if (!encoder.isValid())
        return text.toUtf8();
    return encoder.encode(text);
}

QString Decode(QByteArrayView bytes) {
    QStringDecoder decoder(kName, kFlags);
    if (!decoder.isValid())
        return QString::fromUtf8(bytes);
    return decoder.decode(bytes);
}

} // namespace CodePage
