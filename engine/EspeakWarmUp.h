// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads eSpeak's data, its voice list and the voice a new engine starts with, and leaves them
// for the first engine. Together they take tens of milliseconds, and the main window waits for
// the voice list; run on a thread of its own before the application connects to the display
// (`std::jthread speech(WarmUpEspeak)`), that work is done by the time the engine asks for it.
void WarmUpEspeak();
