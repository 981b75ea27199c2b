// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>

// Chinese characters as the Mandarin front end sees them: the unified ideographs of every
// extension, the compatibility ideographs and the ideographic zero.
namespace HanText {

constexpr bool IsHan(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x20000 && c <= 0x323AF) || (c >= 0xF900 && c <= 0xFAFF) || c == 0x3007;
}

// The code point at `index` (a UTF-16 position) and how many units it takes.
inline char32_t CodePointAt(QStringView text, qsizetype index, int &units) {
    const QChar first = text[index];
    if (first.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(first, text[index + 1]);
    }
    units = 1;
    return first.unicode();
}

// True when `text` is one or more Chinese characters and nothing else.
inline bool IsAllHan(QStringView text) {
    if (text.isEmpty())
        return false;
    for (qsizetype index = 0; index < text.size();) {
        int units = 1;
        if (!IsHan(CodePointAt(text, index, units)))
            return false;
        index += units;
    }
    return true;
}

// The code points of `text`.
inline QList<char32_t> CodePoints(QStringView text) {
    QList<char32_t> result;
    for (qsizetype index = 0; index < text.size();) {
        int units = 1;
        result.append(CodePointAt(text, index, units));
        index += units;
    }
    return result;
}

} // namespace HanText
