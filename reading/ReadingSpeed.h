// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct ReadingControls;
class SpeechSynth;

// Engine rate for a slider position 1..50: the slower half reaches -12, the faster 8.
int RateForPosition(int position);

// "朗读速度：" followed by the offset from the normal position 25.
QString SpeedText(int position);

inline const QString NormalSpeedText = QStringLiteral("朗读速度：正常速度");

// Every position change: stores it, sets the engine's rate and shows the speed.
void OnSpeedChanged(const ReadingControls &controls, SpeechSynth &speech);

// Start-up: puts the stored position on the slider and gives the engine its rate,
// without running the change handler (the status line and the file stay untouched).
void RestoreStoredSpeed(const ReadingControls &controls, SpeechSynth &speech);
