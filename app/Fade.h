#pragma once

class MainWindow;

// The main window's opacity level during a fade: 0 invisible, 255 opaque.
extern int FadeAlpha;

// Makes the window transparent and starts raising its opacity, 2 levels every 10 ms.
void StartFadeIn(MainWindow &window);
void FadeInTick(MainWindow &window);
void FadeOutTick(MainWindow &window);

// Stops any speech, fades the window out for 1980 ms while it keeps answering, then
// destroys it. Returns false (and does nothing) when a close is already under way.
bool OnMainWindowCloseRequest(MainWindow &window);
