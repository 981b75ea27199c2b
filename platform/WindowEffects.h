// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QWidget;

// Sets the opacity of whole windows: the window system's, or a record of the levels in tests.
class WindowOpacity {
public:
    virtual ~WindowOpacity() = default;
    // Makes the whole window translucent with opacity level/255; levels outside 0..255 are
    // taken as the nearest end.
    virtual void Set(QWidget *window, int level) = 0;
};

namespace WindowEffects {
// The window system's. Where the platform cannot show a translucent window (Wayland, the
// headless one) windows stay opaque: they are never asked to be otherwise.
std::unique_ptr<WindowOpacity> CreateSystemOpacity();
} // namespace WindowEffects
