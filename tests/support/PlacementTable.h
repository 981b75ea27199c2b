// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Checks every control of the main window against the placement table for its current size,
// the panel's controls shown or hidden and the caption of 按钮2; a difference, or a size the
// table does not list, fails the running test. The table lists the places written out for
// each size the tests bring the window to.
void VerifyPlacement(const QWidget &window, bool expanded);
