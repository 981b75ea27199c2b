#include "app/Fade.h"

#include "app/MainWindow.h"
#include "platform/WindowEffects.h"
#include "speech/SpeechSynth.h"

#include <QPointer>
#include <QTimer>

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

void StartFadeIn(MainWindow &window) {
    WindowEffects::SetWindowOpacity(&window, 0);
    SetTimerPeriod(window.时钟1, TickMilliseconds);
    FadeAlpha = 0;
}

void FadeInTick(MainWindow &window) {
    if (FadeAlpha >= FullOpacity) {
        SetTimerPeriod(window.时钟1, 0);
        return;
    }
    FadeAlpha += FadeStep;
    WindowEffects::SetWindowOpacity(&window, FadeAlpha);
}

void FadeOutTick(MainWindow &window) {
    // Once transparent the timer keeps ticking without effect until the window is gone.
    if (FadeAlpha > 0) {
        FadeAlpha -= FadeStep;
        WindowEffects::SetWindowOpacity(&window, FadeAlpha);
    }
}

bool OnMainWindowCloseRequest(MainWindow &window) {
    // A second request during the wait would destroy the window twice.
    if (window.IsClosing())
        return false;
    window.MarkClosing();
    window.Speech().Stop();
    FadeAlpha = FullOpacity;
    SetTimerPeriod(window.时钟2, TickMilliseconds);
    QPointer<MainWindow> guard(&window);
    WindowEffects::WaitDispatching(CloseWaitMilliseconds);
    if (guard)
        guard->Destroy();
    return true;
}
