// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The program's byte code page: GB18030, which gives the same bytes as GBK for
// every GBK character and still has a code for every other character.
namespace CodePage {

QByteArray Encode(const QString &text);
QString Decode(QByteArrayView bytes);

} // namespace CodePage
