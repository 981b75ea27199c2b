// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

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

inline double MedianOf(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Ours and its anchor measured in alternating rounds (ours, anchor, ours, anchor, ...), so that
// whatever else the machine is doing weighs on both alike. Each round gives a ratio of ours to
// the anchor; the figure is the median of those ratios, and their lowest and highest tell how
// far one round can be trusted.
class AlternatingRounds {
public:
    void Add(double ours, double anchor) {
        ours_.push_back(ours);
        anchors_.push_back(anchor);
        ratios_.push_back(anchor > 0 ? ours / anchor : 0);
    }
    int Rounds() const { return int(ratios_.size()); }
    double Ours() const { return MedianOf(ours_); }
    double Anchor() const { return MedianOf(anchors_); }
    double Ratio() const { return MedianOf(ratios_); }
    double Lowest() const {
        return ratios_.empty() ? 0 : *std::min_element(ratios_.begin(), ratios_.end());
    }
    double Highest() const {
        return ratios_.empty() ? 0 : *std::max_element(ratios_.begin(), ratios_.end());
    }

private:
    std::vector<double> ours_;
    std::vector<double> anchors_;
    std::vector<double> ratios_;
};

// A figure of alternating rounds in the form ReportFigure's summary takes: the medians of
// both sides, and in the ratio's column the median ratio with the spread of the rounds.
inline void ReportRounds(const char *figure, const AlternatingRounds &rounds, const char *unit,
                         const char *anchor, const char *goal, bool met) {
    std::printf("TOVIK-BENCH\t%s\t%.3f %s\t%s\t%.3f %s\t%.2f (%.2f-%.2f, %d rounds)\t%s\t%s\n",
                figure, rounds.Ours(), unit, anchor, rounds.Anchor(), unit, rounds.Ratio(),
                rounds.Lowest(), rounds.Highest(), rounds.Rounds(), goal, met ? "PASS" : "FAIL");
    std::fflush(stdout);
}
