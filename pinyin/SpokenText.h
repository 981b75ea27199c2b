// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// A piece of text as it is said: digits, symbols and units written out in Chinese characters,
// Latin words kept for the English voice, and where each part of it came from.
struct SpokenText {
    enum class Kind {
        Written, // the same characters as the source
        Said,    // Chinese characters said for the source range
        Named,   // the same, naming digits or a list item: their tones never change (一九九八)
        English, // Latin text for the English voice, standing for the source range
    };
    struct Part {
        qsizetype start = 0;
        qsizetype length = 0;
        qsizetype sourceStart = 0;
        qsizetype sourceLength = 0;
        Kind kind = Kind::Written;
    };
    QString text;
    std::vector<Part> parts; // consecutive, covering `text`
    qsizetype sourceSize = 0;

    // The source position a position of `text` stands for: itself inside written parts, the
    // start of the source range inside the others (the piece's length for the end).
    qsizetype SourcePosition(qsizetype position) const;
    // The part holding `position` of `text`, or nullptr past the end.
    const Part *PartAt(qsizetype position) const;
};
