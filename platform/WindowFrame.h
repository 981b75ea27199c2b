// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

#include <functional>

class QWidget;

namespace WindowFrame {

// The frame the window manager is going to put around `window`, a top-level window whose
// native window exists but is not mapped yet, as the window manager tells when asked ahead
// (EWMH's _NET_REQUEST_FRAME_EXTENTS). Null margins where nothing tells: no window manager,
// one that does not offer the question or leaves it unanswered, a platform other than X11.
QMargins Ahead(QWidget *window);

// Whether a window manager holds `window` in a frame of its own (on X11: the window is no longer
// a child of the root). The frame margins other platforms report, such as the made-up ones of
// the offscreen platform, belong to no window manager.
bool IsFramed(QWidget *window);

// Returns once the X server holds `window`, a top-level window not mapped yet, at the size
// Qt last gave it (at most 100 ms). A window manager applies such a change in its own time,
// and a window mapped before that would appear at its old size first.
void AwaitSize(QWidget *window);

// Calls `changed` whenever the window manager announces a new frame for `window`, from the
// event loop once Qt has taken the frame in (frameGeometry() tells it then), for as long as
// the window lives. Qt itself tells a widget of its frame only with a move or resize, and
// a window manager may frame a window without either.
void Watch(QWidget *window, std::function<void()> changed);

} // namespace WindowFrame
