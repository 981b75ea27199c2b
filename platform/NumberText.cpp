// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NumberText.h"

#include <algorithm>
#include <limits>

namespace NumberText {

int ToInteger(const QString &text) {
    constexpr qint64 kLargest = std::numeric_limits<int>::max();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < size && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Capped one past the largest int: enough to clamp either way, and it never overflows
    // however many digits follow.
    qint64 magnitude = 0;
    const qsizetype digitsBegin = i;
    while (i < size && text[i] >= u'0' && text[i] <= u'9') {
        magnitude = std::min(magnitude * 10 + (text[i].unicode() - u'0'), kLargest + 1);
        ++i;
    }
    // A fraction and anything else after the digits are cut off.
    if (i == digitsBegin)
        return 0;
    return int(negative ? -magnitude : std::min(magnitude, kLargest));
}

} // namespace NumberText
