// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

// Runs `work` from the event loop once `window` has painted its first frame, or at once when it
// already has; for work the window's first appearance should not wait for. Nothing runs if
// `context` goes first.
void AfterFirstFrame(QWidget &window, QObject &context, std::function<void()> work);
