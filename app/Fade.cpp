// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Fade.h"

#include "platform/WindowEffects.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

int FadeAlpha = 0;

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
    FadeAlpha = 0;
}

void FadeInTick(FadingWindow &window) {
    if (FadeAlpha >= FullOpacity) {
        SetTimerPeriod(&window.FadeInTimer(), 0);
        return;
    }
    FadeAlpha += FadeStep;
    window.Opacity().Set(&window.FadedWidget(), FadeAlpha);
}

void FadeOutTick(FadingWindow &window) {
    // Once transparent the timer keeps ticking without effect until the window is gone.
    if (FadeAlpha > 0) {
        FadeAlpha -= FadeStep;
        window.Opacity().Set(&window.FadedWidget(), FadeAlpha);
    }
}

bool OnMainWindowCloseRequest(FadingWindow &window) {
    // A second request during the wait would destroy the window twice.
    if (window.IsClosing())
        return false;
    window.MarkClosing();
    window.StopSpeech();
    FadeAlpha = FullOpacity;
    SetTimerPeriod(&window.FadeOutTimer(), TickMilliseconds);
    // Events handled during the wait may delete the window; then there is nothing left to
    // destroy.
    QPointer<QWidget> guard(&window.FadedWidget());
    WindowEffects::WaitDispatching(CloseWaitMilliseconds);
    if (guard)
        window.Destroy();
    return true;
}
