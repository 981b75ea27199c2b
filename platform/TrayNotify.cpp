// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayNotify.h"

#include "platform/AfterFirstFrame.h"
#include "platform/CodePage.h"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

namespace TrayNotify {
namespace {

class DesktopTray final : public TrayArea {
public:
    void ShowTrayIcon(QWidget &window, const QIcon &icon, const QString &tip) override {
        RemoveTrayIcon();
        // A child of the window, so it cannot outlive it even when nobody removes it.
        icon_ = new QSystemTrayIcon(&window);
        window_ = &window;
        icon_->setIcon(icon);
        icon_->setToolTip(CopyLimited(tip, TipBytes));
        icon_->show();
    }

    void ShowBalloon(const QString &title, const QString &text) override {
        if (!icon_)
            return;
        QSystemTrayIcon *icon = icon_;
        const QString shownTitle = CopyLimited(title, BalloonTitleBytes);
        const QString shownText = CopyLimited(text, BalloonTextBytes);
        if (!window_) {
            icon->showMessage(shownTitle, shownText, QSystemTrayIcon::Information);
            return;
        }
        // Showing a balloon looks its icon up in the desktop's icon themes, tens of
        // milliseconds that the window's first appearance should not wait for.
        AfterFirstFrame(*window_, *icon, [icon, shownTitle, shownText] {
            icon->showMessage(shownTitle, shownText, QSystemTrayIcon::Information);
        });
    }

    void RemoveTrayIcon() override {
        if (icon_) {
            icon_->hide();
            delete icon_;
        }
        icon_ = nullptr;
        window_ = nullptr;
    }

private:
    QPointer<QSystemTrayIcon> icon_;
    QPointer<QWidget> window_;
};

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

bool IsTrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

std::unique_ptr<TrayArea> CreateDesktopTray() {
    return std::make_unique<DesktopTray>();
}

} // namespace TrayNotify
