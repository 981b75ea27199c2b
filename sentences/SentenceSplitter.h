// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Walks a text a sentence at a time, so that speech can start on the first sentence while the
// rest of a long text is still untouched: nothing looks further ahead than the piece it cuts.
class SentenceSplitter {
public:
    // A run without sentence punctuation is cut near this many characters: long enough to keep
    // the intonation of a sentence, short enough that the first sound never waits for much.
    static constexpr qsizetype DefaultMaxPiece = 300;

    explicit SentenceSplitter(const QString &text, qsizetype maxPiece = DefaultMaxPiece);

    // The next piece as [start, end) in the text; false once the text is used up. Pieces follow
    // each other without gaps, so together they are the whole text.
    bool Next(qsizetype &start, qsizetype &end);

    // True when the piece holds nothing but blanks and line breaks.
    static bool IsBlank(QStringView piece);

private:
    qsizetype CutLongRun(qsizetype start, qsizetype limit) const;

    const QString &text_;
    qsizetype maxPiece_;
    qsizetype position_ = 0;
};
