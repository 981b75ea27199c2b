// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct ReadingControls;

// What made the status line look again: a change of the text, or the mouse moving
// over the window's own surface. Each has its own list of captions it may replace.
enum class StatusTrigger { ContentChanged, MouseMoved };

// Replaces a speed text, or a status that no longer fits, by the status of the current
// reading state and text. Never copies the text.
void RefreshReadingStatus(const ReadingControls &controls, StatusTrigger trigger);
