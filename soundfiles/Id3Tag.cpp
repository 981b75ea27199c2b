// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles/Id3Tag.h"

#include "soundfiles/SoundTags.h"

namespace {

void AppendBigEndian32(QByteArray &out, quint32 value) {
    out.append(char(value >> 24))
        .append(char(value >> 16))
        .append(char(value >> 8))
        .append(char(value));
}

// Text with a byte-order mark, as ID3v2.3's encoding 1 wants it.
QByteArray Utf16WithMark(const QString &text) {
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

void AppendFrame(QByteArray &tag, const char id[4], const QByteArray &body) {
    tag.append(id, 4);
    AppendBigEndian32(tag, quint32(body.size()));
    tag.append("\0\0", 2); // no flags
    tag.append(body);
}

void AppendTextFrame(QByteArray &tag, const char id[4], const QString &text) {
    if (text.isEmpty())
        return;
    AppendFrame(tag, id, QByteArray(1, '\x01') + Utf16WithMark(text));
}

} // namespace

QByteArray Id3v23Tag(const SoundTags &tags) {
    QByteArray frames;
    AppendTextFrame(frames, "TIT2", tags.title);
    AppendTextFrame(frames, "TPE1", tags.artist);
    if (!tags.comment.isEmpty()) {
        // Encoding, language, an empty description (its own mark and terminator), the text.
        QByteArray body(1, '\x01');
        body.append("chi", 3).append(Utf16WithMark(QString())).append("\0\0", 2);
        body.append(Utf16WithMark(tags.comment));
        AppendFrame(frames, "COMM", body);
    }
    // ID3v2.3 keeps the year and the day apart: "yyyy" and "DDMM".
    if (tags.date.size() == 10) {
        AppendTextFrame(frames, "TYER", tags.date.left(4));
        AppendTextFrame(frames, "TDAT", tags.date.mid(8, 2) + tags.date.mid(5, 2));
    }
    if (frames.isEmpty())
        return {};
    QByteArray tag("ID3\x03\x00\x00", 6);
    // The size counts seven bits a byte ("synchsafe"), header excluded.
    const quint32 size = quint32(frames.size());
    for (int shift = 21; shift >= 0; shift -= 7)
        tag.append(char((size >> shift) & 0x7F));
    return tag + frames;
}
