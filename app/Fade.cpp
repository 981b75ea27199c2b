// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Fade.h"

#include "platform/WindowEffects.h"

#include <QTimer>
#include <QWidget>

namespace {

constexpr int FadeStep = 2;
constexpr int TickMilliseconds = 10;
constexpr int FullOpacity = 255;
constexpr int CloseWaitMilliseconds = 1980;

// A period of 0 stops the timer, as the window's timers are declared.
void SetTimerPeriod(QTimer *timer, int milliseconds) {
    if (milliseconds == 0) {
        timer->stop();
        return;
    }
    timer->setTimerType(Qt::PreciseTimer);
    timer->start(milliseconds);
}

} // namespace

void StartFadeIn(FadingWindow &window) {
    window.Opacity().Set(&window.FadedWidget(), 0);
    SetTimerPeriod(&window.FadeInTimer(), TickMilliseconds);
    window.FadeLevel() = 0;
}

void FadeInTick(FadingWindow &window) {
    int &level = window.FadeLevel();
    if (level >= FullOpacity) {
        SetTimerPeriod(&window.FadeInTimer(), 0);
        return;
    }
    level += FadeStep;
    window.Opacity().Set(&window.FadedWidget(), level);
}

void FadeOutTick(FadingWindow &window) {
    // Once transparent the timer keeps ticking without effect until the window is gone.
    if (int &level = window.FadeLevel(); level > 0) {
        level -= FadeStep;
        window.Opacity().Set(&window.FadedWidget(), level);
    }
}

bool OnMainWindowCloseRequest(FadingWindow &window) {
    // A second request during the wait would destroy the window twice.
    if (window.IsClosing())
        return false;
    window.MarkClosing();
    window.StopSpeech();
    window.FadeLevel() = FullOpacity;
    SetTimerPeriod(&window.FadeOutTimer(), TickMilliseconds);
    // Tied to the window: should something else delete it meanwhile, nothing is left to do.
    QTimer::singleShot(CloseWaitMilliseconds, Qt::PreciseTimer, &window.FadedWidget(),
                       [&window] { window.Destroy(); });
    return true;
}
