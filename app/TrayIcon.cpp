// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrayIcon.h"

#include "platform/Facilities.h"
#include "platform/ProductInfo.h"
#include "platform/TrayWatch.h"

#include <QWidget>

TrayNotify::Record TrayIcon;

using namespace TrayNotify;

void InstallTrayIcon(QWidget &window, Facilities &outside) {
    // The tray is looked up at each call: tests may put a recording one in its place.
    new TrayWatch([&outside] { OnTaskbarCreated(*outside.tray); }, &window);
    QObject::connect(&window, &QObject::destroyed,
                     [&outside] { OnMainWindowDestroyed(*outside.tray); });
    TrayArea &tray = *outside.tray;

    TrayIcon.hWnd = &window;
    TrayIcon.hIcon = window.windowIcon();
    TrayIcon.uID = 1;
    TrayIcon.uFlags = NIF_TIP | NIF_ICON | NIF_MESSAGE;
    TrayIcon.uCallbackMessage = TrayCallbackMessage;
    TrayIcon.szTip = CopyLimited(QStringLiteral("Oskel"), TipBytes);
    tray.ShellNotifyIcon(NIM_ADD, TrayIcon);

    TrayIcon.uFlags = NIF_INFO;
    TrayIcon.szInfo = CopyLimited(QStringLiteral("欢迎使用 Tovik朗读助手！\n\nE-mail：") +
                                      ProductInfo::ContactEmail(),
                                  InfoBytes);
    TrayIcon.szInfoTitle = CopyLimited(QStringLiteral("【Tovik 朗读助手】"), InfoTitleBytes);
    TrayIcon.dwInfoFlags = NIIF_INFO;
    tray.ShellNotifyIcon(NIM_MODIFY, TrayIcon);
}

void OnTaskbarCreated(TrayArea &tray) {
    tray.ShellNotifyIcon(NIM_DELETE, TrayIcon);
    // Without NIF_INFO: the icon comes back, the balloon does not.
    TrayIcon.uFlags = NIF_TIP | NIF_ICON | NIF_MESSAGE;
    tray.ShellNotifyIcon(NIM_ADD, TrayIcon);
}

void OnMainWindowDestroyed(TrayArea &tray) {
    tray.ShellNotifyIcon(NIM_DELETE, TrayIcon);
}
