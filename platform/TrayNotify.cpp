// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayNotify.h"

#include "platform/AfterFirstFrame.h"
#include "platform/CodePage.h"

#include <QHash>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <utility>

namespace TrayNotify {
namespace {

struct IconKey {
    QWidget *window;
    unsigned id;
    bool operator==(const IconKey &) const = default;
};
size_t qHash(const IconKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.window, key.id);
}

QHash<IconKey, QPointer<QSystemTrayIcon>> &Icons() {
    static QHash<IconKey, QPointer<QSystemTrayIcon>> icons;
    return icons;
}

QSystemTrayIcon::MessageIcon BalloonIcon(unsigned infoFlags) {
    switch (infoFlags & 0x0F) {
    case NIIF_INFO:
        return QSystemTrayIcon::Information;
    case NIIF_WARNING:
        return QSystemTrayIcon::Warning;
    case NIIF_ERROR:
        return QSystemTrayIcon::Critical;
    default:
        return QSystemTrayIcon::NoIcon;
    }
}

void ShowBalloon(QSystemTrayIcon &icon, QWidget *window, const QString &title, const QString &text,
                 QSystemTrayIcon::MessageIcon kind) {
    if (!window) {
        icon.showMessage(title, text, kind);
        return;
    }
    // Showing a balloon looks its icon up in the desktop's icon themes, tens of milliseconds
    // that the window's first appearance should not wait for.
    AfterFirstFrame(*window, icon,
                    [&icon, title, text, kind] { icon.showMessage(title, text, kind); });
}

void Apply(QSystemTrayIcon &icon, const Record &record) {
    if (record.uFlags & NIF_ICON)
        icon.setIcon(record.hIcon);
    if (record.uFlags & NIF_TIP)
        icon.setToolTip(CopyLimited(record.szTip, TipBytes));
    if (record.uFlags & NIF_INFO)
        ShowBalloon(icon, record.hWnd, CopyLimited(record.szInfoTitle, InfoTitleBytes),
                    CopyLimited(record.szInfo, InfoBytes), BalloonIcon(record.dwInfoFlags));
}

} // namespace

QString CopyLimited(const QString &text, int bufferBytes) {
    const int room = bufferBytes - 1;
    if (CodePage::Encode(text).size() <= room)
        return text;
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype length = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const qsizetype next = bytes + CodePage::Encode(text.mid(end, length)).size();
        if (next > room)
            break;
        bytes = next;
        end += length;
    }
    return text.left(end);
}

bool ShellNotifyIcon(Message message, const Record &record) {
    const IconKey key{record.hWnd, record.uID};
    QPointer<QSystemTrayIcon> icon = Icons().value(key);
    switch (message) {
    case NIM_ADD:
        if (icon)
            return false;
        icon = new QSystemTrayIcon(static_cast<QObject *>(record.hWnd));
        Icons().insert(key, icon);
        Apply(*icon, record);
        icon->show();
        return true;
    case NIM_MODIFY:
        if (!icon)
            return false;
        Apply(*icon, record);
        return true;
    case NIM_DELETE:
        Icons().remove(key);
        if (!icon)
            return false;
        icon->hide();
        delete icon;
        return true;
    }
    return false;
}

bool IsTrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

std::unique_ptr<TrayArea> CreateDesktopTray() {
    class DesktopTray final : public TrayArea {
    public:
        bool ShellNotifyIcon(Message message, const Record &record) override {
            return TrayNotify::ShellNotifyIcon(message, record);
        }
    };
    return std::make_unique<DesktopTray>();
}

} // namespace TrayNotify
