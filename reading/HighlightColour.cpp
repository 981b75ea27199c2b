// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/HighlightColour.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr double MinimumTextContrast = 4.5;
// A tint must differ from the background by at least this much (sum over the three
// channels, 0..765) to be seen at a glance.
constexpr int MinimumTintDistance = 60;

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

QColor Mix(const QColor &tint, const QColor &base, double share) {
    auto channel = [share](int a, int b) { return int(std::lround(a * share + b * (1 - share))); };
    return QColor(channel(tint.red(), base.red()), channel(tint.green(), base.green()),
                  channel(tint.blue(), base.blue()));
}

int Distance(const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadingHighlightColour(const QColor &accent, const QColor &text, const QColor &base) {
    // The accent first; an accent too near the background or the text falls back to a tint
    // of the text colour, which always stands apart from the background.
    for (const QColor &tint : {accent, text}) {
        for (int percent = 60; percent >= 10; percent -= 5) {
            const QColor candidate = Mix(tint, base, percent / 100.0);
            if (ContrastRatio(text, candidate) >= MinimumTextContrast &&
                Distance(candidate, base) >= MinimumTintDistance)
                return candidate;
        }
    }
    return base;
}
