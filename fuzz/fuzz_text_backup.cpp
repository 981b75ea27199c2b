// SPDX-License-Identifier: GPL-3.0-or-later
// The text backup's value: decoding any value, and the way back.

#include "FuzzCheck.h"

#include "text/TextBackup.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));

    // The input as a (hand-edited, damaged) value of the backup.
    const QByteArray decoded = DecodeTextBackup(input);
    FUZZ_CHECK(!decoded.contains('\0'));
    // Every byte takes at least one digit and, but for the last, a comma.
    FUZZ_CHECK(decoded.size() <= (input.size() + 1) / 2);
    const QByteArray encoded = EncodeTextBackup(decoded);
    FUZZ_CHECK(DecodeTextBackup(encoded) == decoded);

    // The input as the bytes of a text: a zero byte ends it, everything before comes back.
    const qsizetype zero = input.indexOf('\0');
    const QByteArrayView text = zero < 0 ? input : input.first(zero);
    const QByteArray value = EncodeTextBackup(text);
    FUZZ_CHECK(DecodeTextBackup(value) == text);
    for (char c : value)
        FUZZ_CHECK((c >= '0' && c <= '9') || c == ',');
    return 0;
}
