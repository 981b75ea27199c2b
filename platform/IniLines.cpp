// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniLines.h"

namespace IniLines {

// Only space and tab count; other control bytes stay part of the text.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView Trimmed(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // An all-blank text comes back empty.
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// QByteArray lowers ASCII letters only, matching SameName's folding.
QByteArray Lowered(QByteArrayView text) {
    return text.toByteArray().toLower();
}

Line Classify(QByteArrayView raw) {
    Line line;
    line.text = Trimmed(raw);
    const QByteArrayView text = line.text;
    if (text.isEmpty())
        return line;
    if (text[0] == ';' || text[0] == '#') {
        line.kind = LineKind::Comment;
        return line;
    }
    if (text[0] == '[') {
        // The first "]" ends the name: "[a] x" gives name a, with the text after it flagged.
        const qsizetype close = text.indexOf(']');
        line.unterminatedSection = close < 0;
        if (close < 0) {
            line.kind = LineKind::Unreadable;
            return line;
        }
        line.kind = LineKind::Section;
        line.name = Trimmed(text.sliced(1, close - 1));
        line.textAfterSection = !Trimmed(text.sliced(close + 1)).isEmpty();
        return line;
    }
    const qsizetype equals = text.indexOf('=');
    // Both no "=" (-1) and "=" first (0, an empty key, as in "=x") make the line unreadable.
    if (equals <= 0) {
        line.kind = LineKind::Unreadable;
        return line;
    }
    line.kind = LineKind::Entry;
    line.name = Trimmed(text.first(equals));
    // The value runs from the first "=": "a=b=c" gives key a and value b=c.
    line.value = Trimmed(text.sliced(equals + 1));
    return line;
}

// Folds A to Z only, byte by byte, so non-ASCII UTF-8 names must match exactly.
bool SameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace IniLines
