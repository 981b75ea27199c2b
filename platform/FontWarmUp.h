// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads the system's font configuration. Reading it takes tens of milliseconds, and the first
// text a window measures waits for it; run on a thread of its own before the application
// connects to the display (`std::jthread fonts(WarmUpFonts)`), it is done by the time the
// window needs it.
void WarmUpFonts();
