// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/readings-build/PhraseSounds.h"

#include "pinyin/HanText.h"

#include <QMap>

#include <sqlite3.h>

#include <array>
#include <memory>

namespace {

// Pinyin initials, the two-letter ones first so that "zhang" splits as zh + ang.
constexpr std::array<const char16_t *, 23> Initials = {
    u"zh", u"ch", u"sh", u"b", u"p", u"m", u"f", u"d", u"t", u"n", u"l", u"g",
    u"k",  u"h",  u"j",  u"q", u"x", u"r", u"z", u"c", u"s", u"y", u"w"};

// Takes the first initial in the list that starts the syllable and leaves something after it;
// otherwise the whole syllable is the final. "zhang" gives zh + ang, and "an" gives an empty
// initial and an.
std::pair<QString, QString> SplitSyllable(const QString &toneless) {
    for (const char16_t *initial : Initials) {
        const QString prefix = QString::fromUtf16(initial);
        if (toneless.startsWith(prefix) && toneless.size() > prefix.size())
            return {prefix, toneless.mid(prefix.size())};
    }
    return {QString(), toneless};
}

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// When prepare fails, the pointer stays null and the returned handle is empty, which callers test;
// an empty handle is never finalised.
Statement Prepare(sqlite3 *db, const QString &sql) {
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    return Statement(statement, sqlite3_finalize);
}

// A NULL column has no text and becomes an empty string.
QString TextColumn(sqlite3_stmt *statement, int column) {
    return QString::fromUtf8(
        reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
}

// The most common spelling behind each number, from the characters of one reading.
template <typename Key> QHash<Key, QString> Majority(const QHash<Key, QMap<QString, int>> &votes) {
    QHash<Key, QString> result;
    for (auto it = votes.cbegin(); it != votes.cend(); ++it) {
        int most = 0;
        for (auto vote = it.value().cbegin(); vote != it.value().cend(); ++vote) {
            if (vote.value() > most) {
                most = vote.value();
                result[it.key()] = vote.key();
            }
        }
    }
    return result;
}

} // namespace

bool ReadPhraseSounds(const QString &databasePath, const UnihanData &unihan,
                      const QSet<QString> &wanted, PhraseSounds &sounds, QString &error) {
    // sqlite3_open_v2 may return a handle even when it fails, so the handle is closed on that path
    // too.
    sqlite3 *opened = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &opened, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(opened);
        error = QStringLiteral("cannot open %1").arg(databasePath);
        return false;
    }
    Database db(opened, sqlite3_close);

    // The database stores each syllable as one number for its initial (s) and one for its final
    // (y). What each number spells is learnt from single characters whose mainland readings all
    // share one toneless spelling, and each such character casts a vote for its initial and its
    // final. A character whose readings differ in spelling is left out.
    QHash<int, QMap<QString, int>> initialVotes, finalVotes;
    {
        Statement characters =
            Prepare(db.get(), QStringLiteral("SELECT phrase, s0, y0 FROM py_phrase_0"));
        if (!characters) {
            error = QStringLiteral("%1 is not a pyzy phrase database").arg(databasePath);
            return false;
        }
        while (sqlite3_step(characters.get()) == SQLITE_ROW) {
            const QList<char32_t> c = HanText::CodePoints(TextColumn(characters.get(), 0));
            if (c.size() != 1)
                continue;
            QSet<QString> toneless;
            for (const QString &reading : unihan.mainlandReadings.value(c[0]))
                toneless.insert(Toneless(reading));
            if (toneless.size() != 1)
                continue;
            const auto [initial, final] = SplitSyllable(*toneless.cbegin());
            ++initialVotes[sqlite3_column_int(characters.get(), 1)][initial];
            ++finalVotes[sqlite3_column_int(characters.get(), 2)][final];
        }
    }
    const QHash<int, QString> initials = Majority(initialVotes);
    const QHash<int, QString> finals = Majority(finalVotes);
    // Fewer resolved numbers than these is taken to mean the database's numbering could not be
    // learnt.
    if (initials.size() < 20 || finals.size() < 30) {
        error = QStringLiteral("cannot tell the syllables of %1 apart").arg(databasePath);
        return false;
    }

    // Phrases of 2 to 4 characters are read from py_phrase_1 to py_phrase_3, with a pair of
    // columns per character; for 3 characters the query is "SELECT phrase, freq, s0, y0, s1, y1,
    // s2, y2 FROM py_phrase_2". A table that cannot be prepared is skipped.
    for (int length = 2; length <= 4; ++length) {
        QString columns;
        for (int i = 0; i < length; ++i)
            columns += QStringLiteral(", s%1, y%1").arg(i);
        Statement phrases = Prepare(
            db.get(),
            QStringLiteral("SELECT phrase, freq%1 FROM py_phrase_%2").arg(columns).arg(length - 1));
        if (!phrases)
            continue;
        while (sqlite3_step(phrases.get()) == SQLITE_ROW) {
            const QString phrase = TextColumn(phrases.get(), 0);
            if (!wanted.contains(phrase))
                continue;
            PhraseSpelling spelling;
            spelling.frequency = quint32(sqlite3_column_int64(phrases.get(), 1));
            // Character i's initial is in column 2 + 2i and its final in column 3 + 2i; a number
            // that was never learnt spells as empty, and the syllables carry no tone.
            for (int i = 0; i < length; ++i)
                spelling.syllables.append(
                    initials.value(sqlite3_column_int(phrases.get(), 2 + 2 * i)) +
                    finals.value(sqlite3_column_int(phrases.get(), 3 + 2 * i)));
            // A phrase found in several rows keeps every spelling, in row order.
            sounds[phrase].append(spelling);
        }
    }
    return true;
}
