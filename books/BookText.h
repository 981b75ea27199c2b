// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A chapter heading found in a text: where its line starts in the text (in UTF-16 units, as the
// text box counts) and the heading as the reader sees it.
struct BookHeading {
    qsizetype position = 0;
    QString title;

    bool operator==(const BookHeading &) const = default;
};

// What an imported book or document puts into the text box: its readable text in reading
// order, the book's own title when it gives one (an EPUB's), and the chapter headings its
// table of contents names, each at the start of the line that holds its title.
struct BookText {
    QString text;
    QString title;
    QList<BookHeading> headings;
};
