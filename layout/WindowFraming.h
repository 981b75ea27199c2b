// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

struct MainLayoutControls;

// The main window's sizes are outer sizes, frame included, but a window manager's frame is
// known only once it frames the window. Until then the window's size stands for its outer
// size; when the frame becomes known the client area gives way to it and the outer size stays.
struct WindowFraming {
    // Width and height of the frame the window's size was last set for: none until framed.
    QSize sizedFor{0, 0};
    // The frame Qt gave the window when this last looked.
    QSize known{0, 0};
};

// Before the window is mapped: where the window manager tells its frame ahead, the client area
// makes room for it at once, so the window never appears larger than its outer size.
void OnMainWindowShowing(const MainLayoutControls &controls, WindowFraming &framing);

// At every move and resize. A new frame of a window manager gets the outer size back, and any
// new frame lays the window out again (the status line is centred on the outer width). A frame
// that goes away, as when the window manager restarts, leaves the window as it is, and so does a
// new frame of a window whose size the window manager keeps (maximised, full screen,
// minimised) or one no window manager drew.
void OnMainWindowFrameChange(const MainLayoutControls &controls, WindowFraming &framing);
