// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

#include <memory>

class QWidget;

// The program's icon in the desktop's notification area, with its tooltip and a balloon.
class TrayArea {
public:
    virtual ~TrayArea() = default;
    // Puts the icon into the notification area for `window`, which it goes with, replacing
    // one shown before.
    virtual void ShowTrayIcon(QWidget &window, const QIcon &icon, const QString &tip) = 0;
    // A balloon with the information sign over the icon; nothing when no icon is shown.
    virtual void ShowBalloon(const QString &title, const QString &text) = 0;
    // Takes the icon out of the notification area; harmless when there is none.
    virtual void RemoveTrayIcon() = 0;
};

namespace TrayNotify {

// The most a tooltip, a balloon's text and its title can hold, in code-page bytes with a
// terminating zero, as desktops have always cut them.
constexpr int TipBytes = 128;
constexpr int BalloonTextBytes = 256;
constexpr int BalloonTitleBytes = 64;

// The longest start of `text` whose code-page bytes, with a terminating zero, fit a
// buffer of `bufferBytes`; never cuts a character in half.
QString CopyLimited(const QString &text, int bufferBytes);

// True while a notification area is there to show icons.
bool IsTrayAvailable();

// The desktop's notification area, through QSystemTrayIcon. The icon it shows is its own
// to keep, one at a time.
std::unique_ptr<TrayArea> CreateDesktopTray();

} // namespace TrayNotify
