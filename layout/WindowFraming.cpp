// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/WindowFraming.h"

#include "layout/MainLayout.h"
#include "platform/WindowFrame.h"

#include <QWidget>

namespace {

// The frame's width and height, outer size less client size; zero while no window manager frames
// the window.
QSize FrameOf(const QWidget &window) {
    return window.frameGeometry().size() - window.size();
}

bool SizeKeptByWindowManager(const QWidget &window) {
    return window.isMaximized() || window.isFullScreen() || window.isMinimized();
}

} // namespace

void OnMainWindowShowing(const MainLayoutControls &c, WindowFraming &framing) {
    QWidget &window = *c.window;
    // Acts only before any framing is known: a frame already applied or seen, or a size the window
    // manager keeps, leaves the size alone.
    if (!framing.sizedFor.isNull() || !FrameOf(window).isNull() || SizeKeptByWindowManager(window))
        return;
    const QMargins ahead = WindowFrame::Ahead(&window);
    if (ahead.isNull())
        return;
    const QSize outer = window.size();
    // Recorded so a later frame change can add this back to recover the outer size.
    framing.sizedFor = QSize(ahead.left() + ahead.right(), ahead.top() + ahead.bottom());
    window.resize(outer - framing.sizedFor);
    WindowFrame::AwaitSize(&window);
}

void OnMainWindowFrameChange(const MainLayoutControls &c, WindowFraming &framing) {
    QWidget &window = *c.window;
    const QSize frame = FrameOf(window);
    if (frame == framing.known)
        return;
    framing.known = frame;
    if (!frame.isNull() && frame != framing.sizedFor && !SizeKeptByWindowManager(window) &&
        WindowFrame::IsFramed(&window)) {
        // For example, a client of 800×600 sized for no frame that gains a 10×30 frame keeps outer
        // 800×600, and the client shrinks to 790×570.
        const QSize outer = window.size() + framing.sizedFor;
        framing.sizedFor = frame;
        SetOuterSize(c, outer.width(), outer.height());
    }
    ApplyMainLayout(c);
}
