// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTimer;
class QWidget;
class WindowOpacity;

// What the fade and the close sequence ask of a window; the window keeps its timers, its
// speech and its closing state, and the fade needs no more of it than this.
class FadingWindow {
public:
    // The top-level widget whose opacity changes.
    virtual QWidget &FadedWidget() = 0;
    // Sets its opacity.
    virtual WindowOpacity &Opacity() = 0;
    // The opacity level the fade has reached: 0 invisible, 255 opaque (the fade-in's last
    // step goes one step past).
    virtual int &FadeLevel() = 0;
    // Tick the fade-in and the fade-out; a fade stops its timer once it is done with it.
    virtual QTimer &FadeInTimer() = 0;
    virtual QTimer &FadeOutTimer() = 0;
    // Once marked, further close requests are ignored.
    virtual bool IsClosing() const = 0;
    virtual void MarkClosing() = 0;
    virtual void StopSpeech() = 0;
    // Closes the window for good (deleting it when WA_DeleteOnClose is set).
    virtual void Destroy() = 0;

protected:
    ~FadingWindow() = default;
};

// Makes the window transparent and starts raising its opacity, 2 levels every 10 ms.
void StartFadeIn(FadingWindow &window);
void FadeInTick(FadingWindow &window);
void FadeOutTick(FadingWindow &window);

// Stops any speech and starts fading the window out; 1980 ms later, from the event loop, the
// window is destroyed. The window keeps answering meanwhile. Returns false (and does nothing)
// when a close is already under way.
bool OnMainWindowCloseRequest(FadingWindow &window);
