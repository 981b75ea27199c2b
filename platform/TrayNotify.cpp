// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayNotify.h"

#include "platform/AfterFirstFrame.h"
#include "platform/CodePage.h"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <optional>
#include <utility>

namespace TrayNotify {
namespace {

class DesktopTray final : public TrayArea {
public:
    ~DesktopTray() override { delete pending_; }

    void ShowTrayIcon(QWidget &window, const QIcon &icon, const QString &tip) override {
        RemoveTrayIcon();
        window_ = &window;
        // Made once the window has painted its first frame: making the icon asks the session
        // bus whether the desktop's tray is reached through it, and waits for the answer, and
        // the texts' limits are counted in a code page whose converter is loaded for them;
        // the window's first appearance need not wait for either. Until then the icon is
        // pending; a removal cancels it.
        pending_ = new QObject(&window);
        AfterFirstFrame(window, *pending_, [this, &window, icon, tip] {
            pending_->deleteLater();
            pending_ = nullptr;
            Make(window, icon, tip);
        });
    }

    void ShowBalloon(const QString &title, const QString &text) override {
        if (pending_) {
            balloon_ = {title, text};
            return;
        }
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
        delete pending_;
        pending_ = nullptr;
        balloon_.reset();
        if (icon_) {
            icon_->hide();
            delete icon_;
        }
        icon_ = nullptr;
        window_ = nullptr;
    }

private:
    void Make(QWidget &window, const QIcon &icon, const QString &tip) {
        // A child of the window, so it cannot outlive it even when nobody removes it.
        icon_ = new QSystemTrayIcon(&window);
        icon_->setIcon(icon);
        icon_->setToolTip(CopyLimited(tip, TipBytes));
        icon_->show();
        // Asked for while the icon was pending; the first frame is out by now.
        if (balloon_) {
            icon_->showMessage(CopyLimited(balloon_->first, BalloonTitleBytes),
                               CopyLimited(balloon_->second, BalloonTextBytes),
                               QSystemTrayIcon::Information);
            balloon_.reset();
        }
    }

    QPointer<QSystemTrayIcon> icon_;
    QPointer<QWidget> window_;
    QPointer<QObject> pending_;
    std::optional<std::pair<QString, QString>> balloon_; // title and text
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
