// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/readings-build/DictionarySources.h"
#include "pinyin/HanText.h"

#include "pinyin/Syllable.h"

#include <QFile>

#include <bzlib.h>

#include <algorithm>
#include <cstdio>

namespace {

// Decompresses the whole file, appending to whatever `contents` already holds. Reading goes on
// while libbzip2 reports BZ_OK, and only BZ_STREAM_END counts as success, so a truncated or
// corrupt file, or a stream that fails to open, is reported as an error.
bool ReadBzip2(const QString &path, QByteArray &contents, QString &error) {
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file) {
        error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    int status = BZ_OK;
    BZFILE *stream = BZ2_bzReadOpen(&status, file, 0, 0, nullptr, 0);
    char buffer[1 << 16];
    while (status == BZ_OK) {
        const int got = BZ2_bzRead(&status, stream, buffer, sizeof buffer);
        if (got > 0)
            contents.append(buffer, got);
    }
    // The stream reads through `file`, so it is closed first.
    BZ2_bzReadClose(nullptr, stream);
    std::fclose(file);
    if (status != BZ_STREAM_END) {
        error = QStringLiteral("cannot decompress %1").arg(path);
        return false;
    }
    return true;
}

bool ReadUtf8(const QString &path, QString &text, QString &error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

// Reads the digits after the first two characters as hexadecimal; the result is 0 when the prefix
// is not "U+" or the digits do not parse, and callers skip 0.
char32_t ParseCodePoint(QStringView field) {
    // "U+4E7E"
    bool ok = false;
    const uint value = field.mid(2).toUInt(&ok, 16);
    return ok && field.startsWith(u"U+") ? char32_t(value) : 0;
}

// Calls `take(codePoint, key, value)` for each "U+XXXX<TAB>kKey<TAB>value" line.
template <typename Take> bool ForEachUnihanLine(const QString &path, QString &error, Take take) {
    QByteArray contents;
    if (!ReadBzip2(path, contents, error))
        return false;
    const QString text = QString::fromUtf8(contents);
    for (QStringView line : QStringView(text).split(u'\n')) {
        // A line starting with '#' is a comment. A line with fewer than three tab-separated
        // fields, or with a bad code point, is passed over without an error.
        if (line.isEmpty() || line.front() == u'#')
            continue;
        const auto fields = line.split(u'\t');
        if (fields.size() < 3)
            continue;
        if (const char32_t c = ParseCodePoint(fields[0]))
            take(c, fields[1], fields[2]);
    }
    return true;
}

// Keeps the order in which syllables are first seen, and drops duplicates and empty syllables.
void AppendUnique(QStringList &list, const QString &syllable) {
    if (!syllable.isEmpty() && !list.contains(syllable))
        list.append(syllable);
}

} // namespace

bool ReadUnihan(const QString &folder, UnihanData &data, QString &error) {
    // The three dictionary sources are gathered separately in one pass over the readings file,
    // then merged below in a fixed order.
    QHash<char32_t, QStringList> xhc, mandarin, hanyu, tghz;
    const bool readings = ForEachUnihanLine(
        folder + QStringLiteral("/Unihan_Readings.txt.bz2"), error,
        [&](char32_t c, QStringView key, QStringView value) {
            if (key == u"kHanyuPinlu") {
                // "de(7394) dì(4976)"
                for (QStringView item : value.split(u' ', Qt::SkipEmptyParts)) {
                    // An item with no '(', or with one at its start, is skipped; the count is the
                    // text between '(' and the last character, so "de(7394)" gives de with weight
                    // 7394.
                    const qsizetype open = item.indexOf(u'(');
                    if (open <= 0)
                        continue;
                    const QString syllable = Syllable::Normalise(item.left(open));
                    const double count = item.mid(open + 1).chopped(1).toDouble();
                    if (!syllable.isEmpty())
                        data.corpusReadings[c].push_back({syllable, count});
                }
            } else if (key == u"kXHC1983" || key == u"kHanyuPinyin" || key == u"kTGHZ2013") {
                // "0224.030:de 0235.050:dì" or "10420.120:dì,de"
                QStringList &list = key == u"kXHC1983"    ? xhc[c]
                                    : key == u"kTGHZ2013" ? tghz[c]
                                                          : hanyu[c];
                // In an item without ':', indexOf gives -1 and the whole item is read; commas
                // separate several readings of one entry.
                for (QStringView item : value.split(u' ', Qt::SkipEmptyParts)) {
                    const qsizetype colon = item.indexOf(u':');
                    for (QStringView reading : item.mid(colon + 1).split(u','))
                        AppendUnique(list, Syllable::Normalise(reading));
                }
            } else if (key == u"kMandarin") {
                for (QStringView reading : value.split(u' ', Qt::SkipEmptyParts))
                    AppendUnique(mandarin[c], Syllable::Normalise(reading));
            }
        });
    if (!readings)
        return false;
    // This order puts kXHC1983's readings first for each character, then those that only kMandarin
    // adds, then those that only kHanyuPinyin adds.
    for (const auto *source : {&xhc, &mandarin, &hanyu}) {
        for (auto it = source->cbegin(); it != source->cend(); ++it) {
            for (const QString &syllable : it.value())
                AppendUnique(data.dictionaryReadings[it.key()], syllable);
        }
    }
    // Where kTGHZ2013 lists a character, its readings replace kXHC1983's whole list instead of
    // merging with it.
    data.mainlandReadings = xhc;
    for (auto it = tghz.cbegin(); it != tghz.cend(); ++it)
        data.mainlandReadings.insert(it.key(), it.value());
    // The sort is stable, so readings with equal counts keep the file's order.
    for (auto &readingsOfOne : data.corpusReadings) {
        std::stable_sort(readingsOfOne.begin(), readingsOfOne.end(),
                         [](const auto &a, const auto &b) { return a.weight > b.weight; });
    }
    // The variants file is read only after the readings succeed, and its result becomes the
    // function's; on failure `data` keeps what was already filled in. A traditional character may
    // get several simplified forms, kept in the file's order.
    return ForEachUnihanLine(folder + QStringLiteral("/Unihan_Variants.txt.bz2"), error,
                             [&](char32_t c, QStringView key, QStringView value) {
                                 if (key != u"kSimplifiedVariant")
                                     return;
                                 for (QStringView item : value.split(u' ', Qt::SkipEmptyParts)) {
                                     if (const char32_t s = ParseCodePoint(item))
                                         data.simplified[c].push_back(s);
                                 }
                             });
}

bool ReadTerra(const QString &path, TerraData &data, QString &error) {
    QString text;
    if (!ReadUtf8(path, text, error))
        return false;
    // The entries follow the YAML header, after the line "...".
    const qsizetype body = text.indexOf(QStringLiteral("\n...\n"));
    if (body < 0) {
        error = QStringLiteral("%1 has no entries").arg(path);
        return false;
    }
    // Adding 5 skips the separator "\n...\n" itself, so the view starts at the first entry line.
    for (QStringView line : QStringView(text).mid(body + 5).split(u'\n')) {
        if (line.isEmpty() || line.front() == u'#')
            continue;
        const auto fields = line.split(u'\t');
        if (fields.size() < 2)
            continue;
        const QString word = fields[0].toString();
        QStringList reading;
        for (QStringView syllable : fields[1].split(u' ', Qt::SkipEmptyParts))
            reading.append(Syllable::Normalise(syllable));
        // One syllable that Normalise refuses drops the whole entry, as does a syllable count that
        // differs from the word's code points.
        if (reading.contains(QString()))
            continue;
        const auto codePoints = HanText::CodePoints(word);
        if (codePoints.size() != reading.size())
            continue;
        // A single character carries a share such as "45%", read as 45; without that field the
        // share is 0.
        if (codePoints.size() == 1) {
            double share = 0;
            if (fields.size() >= 3 && fields[2].endsWith(u'%'))
                share = fields[2].chopped(1).toDouble();
            data.characters[codePoints[0]].push_back({reading[0], share});
        } else {
            // Duplicates stay: each listing of a word with another reading becomes a separate
            // pair.
            data.words.emplace_back(word, reading);
        }
    }
    return true;
}

bool ReadJieba(const QString &path, WordFrequencies &words, QString &error) {
    QString text;
    if (!ReadUtf8(path, text, error))
        return false;
    // "银行 7684 n"
    for (QStringView line : QStringView(text).split(u'\n')) {
        const auto fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() < 2)
            continue;
        // toUInt gives 0 for a field that is not a number, so such lines fall out with the
        // zero-frequency ones; a word listed twice keeps its last frequency.
        const quint32 frequency = fields[1].toUInt();
        if (HanText::IsAllHan(fields[0]) && frequency > 0)
            words.insert(fields[0].toString(), frequency);
    }
    // An empty result, even from a file that could be read, counts as a failure.
    if (words.isEmpty()) {
        error = QStringLiteral("%1 has no words").arg(path);
        return false;
    }
    return true;
}
