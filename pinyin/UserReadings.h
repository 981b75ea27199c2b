// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The user's own pronunciation list: a UTF-8 text, one "词语=pin1 yin1" a line, anything after
// '#' a comment. Its words take precedence over the reading table. A Latin word or
// abbreviation may be given pinyin too ("Tovik=tuo1 wei2 ke4", said by the Mandarin voice) or
// English words ("SQL=sequel", said by the English voice).
class UserReadings {
public:
    // The list's name in the settings folder.
    static QString FileName() { return QStringLiteral("读音词典.txt"); }

    // No entry is longer than this (UTF-16 units, comment aside): a longer line is a paste
    // gone wrong, skipped without a closer look.
    static constexpr qsizetype LongestLine = 256;
    // How much of a skipped line is kept to name it.
    static constexpr qsizetype NamedLength = 40;
    // How many skipped lines are kept to name; the rest are only counted.
    static constexpr qsizetype NamedLines = 100;

    // Reads the list from UTF-8 text, in time proportional to its size; lines that are not a
    // valid entry are left out, counted, and the first of them remembered.
    static UserReadings Parse(const QByteArray &contents);
    // The valid entries again as UTF-8 text that Parse reads back into the same list.
    QByteArray ToText() const;

    // A word's syllables, one per character, or an empty list.
    QStringList Reading(QStringView word) const;
    // How a Latin word of the list is said: pinyin syllables for the Mandarin voice, or words
    // for the English voice; empty `said` for a word the list does not hold.
    struct LatinReading {
        QString said;
        bool english = false;
    };
    LatinReading Latin(QStringView word) const { return latin_.value(word.toString()); }
    // Length in UTF-16 units of the longest word.
    int LongestWord() const { return longest_; }
    bool IsEmpty() const { return words_.isEmpty() && latin_.isEmpty(); }

    struct MalformedLine {
        int number = 0;       // 1-based
        QString text;         // trimmed, cut to NamedLength characters
        qsizetype length = 0; // of the whole trimmed line
        bool TooLong() const { return length > LongestLine; }
    };
    // The first NamedLines skipped lines.
    const QList<MalformedLine> &Malformed() const { return malformed_; }
    // Every skipped line.
    qsizetype MalformedCount() const { return malformedCount_; }

private:
    static LatinReading ParseLatinReading(QStringView written);

    QHash<QString, QStringList> words_;
    QHash<QString, LatinReading> latin_;
    void Skip(int number, QStringView line);

    QList<MalformedLine> malformed_;
    qsizetype malformedCount_ = 0;
    int longest_ = 0;
};
