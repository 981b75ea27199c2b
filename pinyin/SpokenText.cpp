// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/SpokenText.h"

#include <algorithm>

// This is a binary search, so `parts` must be sorted by `start`. upper_bound finds the first part
// starting after `position`, and the part before it is the only candidate. With parts {0,3} and
// {3,2}, position 4 gives the second part, and position 5 gives nullptr.
const SpokenText::Part *SpokenText::PartAt(qsizetype position) const {
    const auto after =
        std::upper_bound(parts.begin(), parts.end(), position,
                         [](qsizetype value, const Part &part) { return value < part.start; });
    if (after == parts.begin())
        return nullptr;
    const Part &part = *(after - 1);
    return position < part.start + part.length ? &part : nullptr;
}

// Inside a Said part with sourceStart 4, every position maps to 4.
qsizetype SpokenText::SourcePosition(qsizetype position) const {
    const Part *part = PartAt(position);
    if (!part)
        return sourceSize;
    if (part->kind == Kind::Written)
        return part->sourceStart + (position - part->start);
    return part->sourceStart;
}
