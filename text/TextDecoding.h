// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// The text a file's bytes hold. A byte-order mark (UTF-8, UTF-16 LE or BE) chooses its
// encoding; a file without one is UTF-8 when it is valid UTF-8 and GB18030 (which reads
// every GBK file) otherwise. The text ends at the first zero character.
QString DecodeTextFile(QByteArrayView bytes);
