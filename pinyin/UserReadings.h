// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The user's own pronunciation list: a UTF-8 text, one "词语=pin1 yin1" a line, anything after
// '#' a comment. Its words take precedence over the reading table.
class UserReadings {
public:
    // The list's name in the program directory.
    static QString FileName() { return QStringLiteral("读音词典.txt"); }

    // Reads the list from UTF-8 text; lines that are not a valid entry are left out and
    // remembered (1-based numbers with their text).
    static UserReadings Parse(const QByteArray &contents);
    // The valid entries again as UTF-8 text that Parse reads back into the same list.
    QByteArray ToText() const;

    // A word's syllables, one per character, or an empty list.
    QStringList Reading(QStringView word) const;
    // Length in UTF-16 units of the longest word.
    int LongestWord() const { return longest_; }
    bool IsEmpty() const { return words_.isEmpty(); }

    struct MalformedLine {
        int number = 0;
        QString text;
    };
    const QList<MalformedLine> &Malformed() const { return malformed_; }

private:
    QHash<QString, QStringList> words_;
    QList<MalformedLine> malformed_;
    int longest_ = 0;
};
