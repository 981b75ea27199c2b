// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles/SoundTags.h"

namespace {

bool EndsLine(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The first line holding more than blanks, without its leading and trailing blanks and cut to
// `length` characters (a surrogate pair counting as one and never split). Looks no further into
// the text than that, however long the text.
QString FirstFilledLine(const QString &text, int length) {
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    qsizetype end = start;
    for (int counted = 0; end < text.size() && !EndsLine(text[end]) && counted < length; ++counted)
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.mid(start, end - start).trimmed();
}

} // namespace

SoundTags SoundTags::ForExport(const QString &text, const QString &voiceName, QDate day) {
    SoundTags tags;
    tags.title = FirstFilledLine(text, TitleLength);
    tags.artist = QStringLiteral("Tovik朗读助手");
    tags.comment = voiceName;
    tags.date = day.toString(QStringLiteral("yyyy-MM-dd"));
    return tags;
}
