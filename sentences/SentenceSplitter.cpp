// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentences/SentenceSplitter.h"

#include <algorithm>

namespace {

bool EndsSentence(QChar c) {
    switch (c.unicode()) {
    case u'。':
    case u'！':
    case u'？':
    case u'；':
    case u'!':
    case u'?':
    case u';':
    case u'\n':
    case u'\r':
    case u'…':
    case u'．':
        return true;
    default:
        return false;
    }
}

// Quotes and brackets that close a sentence belong to it, as do more stops ("？！", "。。").
bool TrailsSentence(QChar c) {
    switch (c.unicode()) {
    case u'”':
    case u'’':
    case u'」':
    case u'』':
    case u'）':
    case u'》':
    case u'】':
    case u'"':
    case u'\'':
    case u')':
    case u']':
        return true;
    default:
        return EndsSentence(c) || c == u'.';
    }
}

bool IsAsciiLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// A Western full stop inside "3.14", "www.example.com" or "e.g." does not end a sentence.
bool FullStopEndsSentence(const QString &text, qsizetype at) {
    return at + 1 >= text.size() || !IsAsciiLetterOrDigit(text.at(at + 1));
}

// Places where a long run may be cut without tearing a word or a phrase apart.
bool IsSoftBreak(QChar c) {
    switch (c.unicode()) {
    case u'，':
    case u'、':
    case u'：':
    case u',':
    case u':':
    case u'\u3000':
        return true;
    default:
        return c.isSpace();
    }
}

} // namespace

SentenceSplitter::SentenceSplitter(const QString &text, qsizetype maxPiece)
    : text_(text), maxPiece_(std::max<qsizetype>(maxPiece, 2)) {}

bool SentenceSplitter::Next(qsizetype &start, qsizetype &end) {
    const qsizetype size = text_.size();
    if (position_ >= size)
        return false;
    start = position_;
    const qsizetype limit = std::min(size, start + maxPiece_);
    qsizetype at = start;
    while (at < limit) {
        const QChar c = text_.at(at);
        if (EndsSentence(c) || (c == u'.' && FullStopEndsSentence(text_, at)))
            break;
        ++at;
    }
    if (at < limit) {
        ++at;
        // Bounded too, so that even a text of nothing but line breaks is never scanned whole.
        const qsizetype trailLimit = std::min(size, at + maxPiece_);
        while (at < trailLimit && TrailsSentence(text_.at(at)))
            ++at;
    } else if (limit < size) {
        at = CutLongRun(start, limit);
    }
    end = position_ = at;
    return true;
}

qsizetype SentenceSplitter::CutLongRun(qsizetype start, qsizetype limit) const {
    // Cut after the last soft break of the second half of the run; failing one, cut hard, but
    // never between the two halves of a surrogate pair.
    for (qsizetype at = limit; at > start + (limit - start) / 2; --at) {
        if (IsSoftBreak(text_.at(at - 1)))
            return at;
    }
    if (text_.at(limit - 1).isHighSurrogate())
        return limit - 1;
    return limit;
}

bool SentenceSplitter::IsBlank(QStringView piece) {
    return std::all_of(piece.begin(), piece.end(), [](QChar c) { return c.isSpace(); });
}
