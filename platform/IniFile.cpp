// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include "platform/IniLines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// QString is turned into UTF-8 here, so SimpleIni needs none of its wide-character
// converters. Debian's header keeps the template bodies behind SI_IMPLEMENTATION;
// instantiating them here spares a link to libsimpleini and its ICU dependency.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace {

using namespace IniLines;

// CSimpleIniA compares sections and keys without regard to ASCII case, as the Windows
// profile functions do (CSimpleIniCaseA is the case-sensitive one).
using Ini = CSimpleIniA;

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF", 3);

struct Document {
    Ini ini;
    bool hasBom = false;
    // The file's text as read: without the BOM, zero bytes turned into line ends.
    QByteArray text;
    // SimpleIni forgets comments after the last entry; they are put back after its output,
    // and a file of comments alone keeps them on top.
    QByteArray closingComments;
    bool commentsOnly = false;
};

// The entry about to be written, by its trimmed UTF-8 section and key.
struct Target {
    QByteArray section;
    QByteArray key;
};

// Reads the file into the document. With a target, that entry's old value is left out
// of what SimpleIni gets to parse and copy: it is about to be replaced, and the text
// backup's values run to tens of megabytes.
bool Load(Document &doc, QByteArray bytes, const Target *target = nullptr) {
    doc.ini.SetSpaces(false);
    doc.hasBom = bytes.startsWith(kUtf8Bom);
    if (doc.hasBom)
        bytes.remove(0, kUtf8Bom.size());
    // SimpleIni stops at the first zero byte, so a damaged spot would hide every entry
    // behind it.
    if (bytes.contains('\0'))
        bytes.replace('\0', '\n');
    doc.text = bytes;
    const QByteArrayView text = doc.text;

    qsizetype bodyEnd = 0;
    bool hasEntries = false;
    bool inTargetSection = target && target->section.isEmpty();
    std::vector<std::pair<qsizetype, qsizetype>> cuts;
    ForEachLine(text, [&](QByteArrayView raw, qsizetype begin, qsizetype end) {
        const Line line = Classify(raw);
        if (line.kind != LineKind::Blank && line.kind != LineKind::Comment) {
            hasEntries = true;
            bodyEnd = end;
        }
        // After a "[" line without its "]", SimpleIni files the following entries under a
        // section name that runs on into them; such a line is dropped on a rewrite anyway.
        if (line.unterminatedSection)
            cuts.emplace_back(begin, end);
        if (target && line.kind == LineKind::Section)
            inTargetSection = SameName(line.name, target->section);
        if (target && line.kind == LineKind::Entry && inTargetSection &&
            SameName(line.name, target->key)) {
            const qsizetype valueBegin = line.value.data() - text.data();
            cuts.emplace_back(valueBegin, valueBegin + line.value.size());
        }
    });

    QList<QByteArrayView> closing;
    ForEachLine(text.sliced(bodyEnd), [&](QByteArrayView raw, qsizetype, qsizetype) {
        if (Classify(raw).kind == LineKind::Comment || !closing.isEmpty())
            closing.append(raw);
    });
    while (!closing.isEmpty() && Trimmed(closing.last()).isEmpty())
        closing.removeLast();
    for (QByteArrayView raw : std::as_const(closing)) {
        doc.closingComments.append(raw);
        doc.closingComments.append('\n');
    }
    doc.commentsOnly = !hasEntries && !doc.closingComments.isEmpty();

    QByteArrayView body = text.first(bodyEnd);
    QByteArray parsed;
    if (!cuts.empty()) {
        qsizetype from = 0;
        for (const auto &[begin, end] : cuts) {
            parsed.append(body.sliced(from, begin - from));
            from = end;
        }
        parsed.append(body.sliced(from));
        body = parsed;
    }
    // SimpleIni takes a mark at the start of what it parses for the file's own and drops
    // it; the file's mark is gone already, so one more (a doubled mark) belongs to the
    // first line, and a line end in front keeps it there.
    if (body.startsWith(kUtf8Bom)) {
        parsed = '\n' + body.toByteArray();
        body = parsed;
    }
    return doc.ini.LoadData(body.data(), size_t(body.size())) >= 0;
}

bool Serialize(const Document &doc, std::string &out) {
    if (doc.hasBom)
        out.append(kUtf8Bom.data(), kUtf8Bom.size());
    if (doc.commentsOnly) {
        out.append(doc.closingComments.constData(), doc.closingComments.size());
        out.append("\n");
    }
    const size_t entries = out.size();
    if (doc.ini.Save(out, false) < 0)
        return false;
    // A key that starts with the mark, written at the very start of the file, would read
    // back as the file's mark and a key without it; a blank line in front keeps it a key.
    const std::string_view mark(kUtf8Bom.data(), size_t(kUtf8Bom.size()));
    if (entries == 0 && std::string_view(out).starts_with(mark))
        out.insert(out.begin(), '\n');
    if (!doc.commentsOnly && !doc.closingComments.isEmpty()) {
        out.append("\n");
        out.append(doc.closingComments.constData(), doc.closingComments.size());
    }
    return true;
}

// What a line means, for telling whether a rewrite kept it: sections and keys without
// regard to case, entries within their section, values and comments without the blanks
// around them.
struct Item {
    LineKind kind;
    QByteArray section;
    QByteArray key;
    QByteArrayView text;
    bool operator==(const Item &other) const {
        return kind == other.kind && section == other.section && key == other.key &&
               text == other.text;
    }
};

size_t qHash(const Item &item, size_t seed = 0) {
    return qHashMulti(seed, int(item.kind), item.section, item.key, item.text);
}

// Visits every meaningful line but the entries of the key being written.
template <typename Visit>
void ForEachItem(QByteArrayView data, const QByteArray &writtenSection,
                 const QByteArray &writtenKey, Visit &&visit) {
    QByteArray section;
    ForEachLine(data, [&](QByteArrayView raw, qsizetype, qsizetype) {
        const Line line = Classify(raw);
        switch (line.kind) {
        case LineKind::Blank:
            return;
        case LineKind::Section:
            section = Lowered(line.name);
            visit(Item{line.kind, section, {}, {}});
            if (line.textAfterSection)
                visit(Item{LineKind::Unreadable, {}, {}, line.text});
            return;
        case LineKind::Entry: {
            QByteArray key = Lowered(line.name);
            if (section == writtenSection && key == writtenKey)
                return;
            visit(Item{line.kind, section, std::move(key), line.value});
            return;
        }
        case LineKind::Comment:
        case LineKind::Unreadable:
            visit(Item{line.kind, {}, {}, line.text});
            return;
        }
    });
}

bool KeepsEverything(QByteArrayView before, QByteArrayView after, QByteArrayView section,
                     QByteArrayView key) {
    const QByteArray writtenSection = Lowered(section);
    const QByteArray writtenKey = Lowered(key);
    QSet<Item> kept;
    ForEachItem(after, writtenSection, writtenKey, [&](Item item) { kept.insert(item); });
    bool everything = true;
    ForEachItem(before, writtenSection, writtenKey, [&](const Item &item) {
        if (item.kind == LineKind::Unreadable || !kept.contains(item))
            everything = false;
    });
    return everything;
}

// A line end would split the entry, and the other characters would make it read back
// as something else.
bool Representable(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    for (QByteArrayView text : {section, key, value}) {
        if (text.contains('\n') || text.contains('\r') || text.contains('\0'))
            return false;
    }
    if (section.contains(']'))
        return false;
    if (key.isEmpty() || key.contains('='))
        return false;
    return key[0] != '[' && key[0] != ';' && key[0] != '#';
}

bool WriteWhole(const QString &path, std::initializer_list<QByteArrayView> parts) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

} // namespace

namespace IniFile {

QString Read(const QString &path, const QString &section, const QString &key) {
    return Find(path, section, key).value_or(QString());
}

std::optional<QString> Find(const QString &path, const QString &section, const QString &key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Document doc;
    if (!Load(doc, file.readAll()))
        return std::nullopt;
    const char *value = doc.ini.GetValue(section.trimmed().toUtf8().constData(),
                                         key.trimmed().toUtf8().constData(), nullptr);
    if (!value)
        return std::nullopt;
    // QString::fromUtf8 would drop a mark at the start of the value, so a value written as
    // "\uFEFF..." would not read back as written.
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                      QStringConverter::Flag::ConvertInitialBom)
        .decode(QByteArrayView(value, qsizetype(std::strlen(value))));
}

bool Write(const QString &path, const QString &section, const QString &key, const QString &value) {
    const QByteArray sectionBytes = section.trimmed().toUtf8();
    const QByteArray keyBytes = key.trimmed().toUtf8();
    const QByteArray valueBytes = value.toUtf8();
    if (!Representable(sectionBytes, keyBytes, valueBytes))
        return false;

    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return false;
    QByteArray original;
    if (info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        original = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
    }

    const Target target{sectionBytes, keyBytes};
    Document doc;
    if (!Load(doc, original, &target))
        return false;
    // On its way through SimpleIni a value is copied three times over; the document gets
    // a short stand-in, and the value is written where the stand-in comes out. Should the
    // file hold the stand-in already, the value goes through SimpleIni after all.
    constexpr std::string_view kStandIn = "\x01value written by Tovik\x01";
    std::string out;
    if (doc.ini.SetValue(sectionBytes.constData(), keyBytes.constData(), kStandIn.data()) < 0 ||
        !Serialize(doc, out))
        return false;
    size_t standIn = out.find(kStandIn);
    if (standIn == std::string::npos || out.find(kStandIn, standIn + 1) != std::string::npos) {
        out.clear();
        if (doc.ini.SetValue(sectionBytes.constData(), keyBytes.constData(),
                             valueBytes.constData()) < 0 ||
            !Serialize(doc, out))
            return false;
        standIn = out.size();
    }

    // A file SimpleIni cannot read whole would lose lines on the rewrite. Its parsable
    // entries carry on in the new file, and the file as it was is kept beside it, so a
    // hand-edited or damaged file is never thrown away unseen.
    QByteArrayView written(out.data(), qsizetype(out.size()));
    if (doc.hasBom)
        written = written.sliced(kUtf8Bom.size());
    if (!KeepsEverything(doc.text, written, sectionBytes, keyBytes) &&
        !WriteWhole(path + QStringLiteral(".bak"), {original}))
        return false;

    const QByteArrayView whole(out.data(), qsizetype(out.size()));
    if (standIn == out.size())
        return WriteWhole(path, {whole});
    return WriteWhole(path, {whole.first(qsizetype(standIn)), valueBytes,
                             whole.sliced(qsizetype(standIn + kStandIn.size()))});
}

} // namespace IniFile
