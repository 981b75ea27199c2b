// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

// One line per figure, in the form scripts/run-benchmarks gathers into its summary
// table: the figure, its anchor measured in the same run, their ratio, the goal and
// whether it is met. A figure without an anchor passes anchorValue 0.
inline void ReportFigure(const char *figure, double value, const char *unit, const char *anchor,
                         double anchorValue, const char *goal, bool met) {
    if (anchorValue > 0)
        std::printf("TOVIK-BENCH\t%s\t%.3f %s\t%s\t%.3f %s\t%.2f\t%s\t%s\n", figure, value, unit,
                    anchor, anchorValue, unit, value / anchorValue, goal, met ? "PASS" : "FAIL");
    else
        std::printf("TOVIK-BENCH\t%s\t%.3f %s\t%s\t-\t-\t%s\t%s\n", figure, value, unit, anchor,
                    goal, met ? "PASS" : "FAIL");
    std::fflush(stdout);
}
