// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RateScale.h"

#include <algorithm>

namespace RateScale {

int WordsPerMinute(int rate) {
    rate = std::clamp(rate, Slowest, Fastest);
    // The two halves of the scale are of unequal length, so each gets its own straight line
    // that meets the other at the normal speed. Rounded to the nearest whole word.
    if (rate < 0) {
        const int span = NormalWordsPerMinute - SlowestWordsPerMinute;
        return NormalWordsPerMinute - (span * -rate * 2 + -Slowest) / (-Slowest * 2);
    }
    const int span = FastestWordsPerMinute - NormalWordsPerMinute;
    return NormalWordsPerMinute + (span * rate * 2 + Fastest) / (Fastest * 2);
}

} // namespace RateScale
