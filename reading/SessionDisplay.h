// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct ReadingControls;

// Draws the reading controls from the session, now and at each of its changes: 开始朗读 is
// offered while no reading runs, 停止朗读 and 暂停朗读 while one does; the pause button says
// whether it pauses or resumes; the status line says that a reading runs, is paused, played
// out or was stopped; the box marks what is heard of its own text.
void ShowReadingSession(const ReadingControls &controls);
