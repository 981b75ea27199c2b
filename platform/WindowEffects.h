#pragma once

#include <functional>

class QWidget;

namespace WindowEffects {

// Makes the whole window translucent with opacity level/255; levels outside 0..255 are
// taken as the nearest end.
void SetWindowOpacity(QWidget *window, int level);

// Returns after `milliseconds`, dispatching events meanwhile: timers tick, windows
// repaint and controls answer during the wait.
void WaitDispatching(int milliseconds);

// Tests watch the levels applied; an empty observer removes it.
using OpacityObserver = std::function<void(QWidget *window, int level)>;
void SetOpacityObserver(OpacityObserver observer);

} // namespace WindowEffects
