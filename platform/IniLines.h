// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstring>

// The lines of an INI file read the way SimpleIni reads them, for IniFile to tell what a
// rewrite keeps and what the file holds that SimpleIni would drop.
namespace IniLines {

bool IsBlank(char c);
QByteArrayView Trimmed(QByteArrayView text);
QByteArray Lowered(QByteArrayView text);

// Calls visit(line, begin, end) for every line; "\r\n", "\n" and a lone "\r" all end a
// line, as they do for SimpleIni. The next of each line-end character is looked up once
// and kept until passed, so the scan stays linear whichever kind of line end the file uses.
template <typename Visit> void ForEachLine(QByteArrayView data, Visit &&visit) {
    const char *const bytes = data.data();
    const qsizetype size = data.size();
    qsizetype nextLf = -1;
    qsizetype nextCr = -1;
    auto next = [&](char c, qsizetype from, qsizetype &cached) {
        if (cached < from) {
            const void *hit = std::memchr(bytes + from, c, size_t(size - from));
            cached = hit ? static_cast<const char *>(hit) - bytes : size;
        }
        return cached;
    };
    qsizetype begin = 0;
    while (begin < size) {
        qsizetype end = std::min(next('\n', begin, nextLf), next('\r', begin, nextCr));
        visit(data.sliced(begin, end - begin), begin, end);
        if (end + 1 < size && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++end;
        begin = end + 1;
    }
}

enum class LineKind { Blank, Comment, Section, Entry, Unreadable };

struct Line {
    LineKind kind = LineKind::Blank;
    QByteArrayView text;  // the whole line without surrounding blanks
    QByteArrayView name;  // section name or key
    QByteArrayView value; // entry value
    bool unterminatedSection = false;
    bool textAfterSection = false; // SimpleIni takes the section and drops the rest
};

// Reads one line the way SimpleIni does. Lines it would drop on a rewrite are
// Unreadable: no "=" or an empty key, a "[" without "]".
Line Classify(QByteArrayView raw);

// SimpleIni compares names with ASCII case folding only; so does this.
bool SameName(QByteArrayView a, QByteArrayView b);

} // namespace IniLines
