// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's reading speed scale and what it means to eSpeak NG.
namespace RateScale {

constexpr int Slowest = -12;
constexpr int Fastest = 8;

// eSpeak's own normal speed, which rate 0 keeps.
constexpr int NormalWordsPerMinute = 175;
constexpr int SlowestWordsPerMinute = 80;
// eSpeak NG takes a different, several times slower path from 450 words per minute on, so the
// fastest rate stays just below it.
constexpr int FastestWordsPerMinute = 449;

// Words per minute for a rate; rates outside Slowest..Fastest count as the nearest end.
// Every rate of the scale gives a different speed, faster for a higher rate.
int WordsPerMinute(int rate);

} // namespace RateScale
