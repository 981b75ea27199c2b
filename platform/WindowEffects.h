// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QWidget;

namespace WindowEffects {

// Makes the whole window translucent with opacity level/255; levels outside 0..255 are
// taken as the nearest end.
void SetWindowOpacity(QWidget *window, int level);

} // namespace WindowEffects

// Sets the opacity of whole windows: the window system's, or a record of the levels in tests.
class WindowOpacity {
public:
    virtual ~WindowOpacity() = default;
    // As WindowEffects::SetWindowOpacity.
    virtual void Set(QWidget *window, int level) = 0;
};

namespace WindowEffects {
// WindowEffects::SetWindowOpacity.
std::unique_ptr<WindowOpacity> CreateSystemOpacity();
} // namespace WindowEffects
