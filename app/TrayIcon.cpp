// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrayIcon.h"

#include "platform/AfterFirstFrame.h"
#include "platform/Facilities.h"
#include "platform/ProductInfo.h"
#include "platform/TrayWatch.h"

#include <QWidget>

namespace {

void ShowIcon(QWidget &window, TrayArea &tray) {
    tray.ShowTrayIcon(window, window.windowIcon(), QStringLiteral("Oskel"));
}

} // namespace

void InstallTrayIcon(QWidget &window, Facilities &outside) {
    // The tray is looked up at each call: tests may put a recording one in its place. Watched
    // for from the first frame on, as the icon is made then: the watch's questions to the X
    // server and the session bus need not hold up the window's first appearance.
    AfterFirstFrame(window, window, [&window, &outside] {
        new TrayWatch([&window, &outside] { OnTaskbarCreated(window, *outside.tray); }, &window);
    });
    QObject::connect(&window, &QObject::destroyed,
                     [&outside] { OnMainWindowDestroyed(*outside.tray); });
    TrayArea &tray = *outside.tray;
    ShowIcon(window, tray);
    tray.ShowBalloon(QStringLiteral("【Tovik 朗读助手】"),
                     QStringLiteral("欢迎使用 Tovik朗读助手！\n\nE-mail：") +
                         ProductInfo::ContactEmail());
}

void OnTaskbarCreated(QWidget &window, TrayArea &tray) {
    // The icon comes back, the balloon does not.
    tray.RemoveTrayIcon();
    ShowIcon(window, tray);
}

void OnMainWindowDestroyed(TrayArea &tray) {
    tray.RemoveTrayIcon();
}
