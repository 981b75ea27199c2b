#include "app/TrayIcon.h"

#include "app/MainWindow.h"
#include "platform/ProductInfo.h"
#include "platform/TrayWatch.h"

TrayNotify::Record TrayIcon;

using namespace TrayNotify;

void InstallTrayIcon(MainWindow &window) {
    new TrayWatch([] { OnTaskbarCreated(); }, &window);
    QObject::connect(&window, &QObject::destroyed, [] { OnMainWindowDestroyed(); });

    TrayIcon.hWnd = &window;
    TrayIcon.hIcon = window.windowIcon();
    TrayIcon.uID = 1;
    TrayIcon.uFlags = NIF_TIP | NIF_ICON | NIF_MESSAGE;
    TrayIcon.uCallbackMessage = TrayCallbackMessage;
    TrayIcon.szTip = CopyLimited(QStringLiteral("Oskel"), TipBytes);
    ShellNotifyIcon(NIM_ADD, TrayIcon);

    TrayIcon.uFlags = NIF_INFO;
    TrayIcon.szInfo = CopyLimited(QStringLiteral("欢迎使用 Tovik朗读助手！\n\nE-mail：") +
                                      ProductInfo::ContactEmail(),
                                  InfoBytes);
    TrayIcon.szInfoTitle = CopyLimited(QStringLiteral("【Tovik 朗读助手】"), InfoTitleBytes);
    TrayIcon.dwInfoFlags = NIIF_INFO;
    ShellNotifyIcon(NIM_MODIFY, TrayIcon);
}

void OnTaskbarCreated() {
    ShellNotifyIcon(NIM_DELETE, TrayIcon);
    // Without NIF_INFO: the icon comes back, the balloon does not.
    TrayIcon.uFlags = NIF_TIP | NIF_ICON | NIF_MESSAGE;
    ShellNotifyIcon(NIM_ADD, TrayIcon);
}

void OnMainWindowDestroyed() {
    ShellNotifyIcon(NIM_DELETE, TrayIcon);
}
