#include "app/TrayIcon.h"

#include "app/MainWindow.h"
#include "platform/ProductInfo.h"

#include <QTimer>

TrayNotify::Record TrayIcon;

namespace {

using namespace TrayNotify;

constexpr int TrayWatchMilliseconds = 1000;

// The icon itself carries no record of whether a tray is there: watch for one appearing
// (a panel restarted), as the classic "TaskbarCreated" broadcast would announce it.
void WatchForNewTray(MainWindow &window) {
    auto *watch = new QTimer(&window);
    auto available = std::make_shared<bool>(IsTrayAvailable());
    QObject::connect(watch, &QTimer::timeout, &window, [available] {
        const bool now = IsTrayAvailable();
        if (now && !*available)
            OnTaskbarCreated();
        *available = now;
    });
    watch->start(TrayWatchMilliseconds);
}

} // namespace

void InstallTrayIcon(MainWindow &window) {
    WatchForNewTray(window);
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
