// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);

// The background that marks the sentence being heard in a text box drawn in `text` on
// `base`: a tint of the skin's accent colour, as strong as it can be while the text on it
// keeps a contrast of at least 4.5:1, and plainly apart from the box's own background.
QColor ReadingHighlightColour(const QColor &accent, const QColor &text, const QColor &base);
