// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/ExtraPanel.h"

#include "layout/MainLayout.h"
#include "platform/Browser.h"
#include "platform/CdTray.h"
#include "platform/ProductInfo.h"

#include <QPushButton>
#include <QUrl>
#include <QWidget>

namespace {
constexpr int PanelWidth = 85;
} // namespace

void OnPanelToggleClicked(const MainLayoutControls &c) {
    const bool opening = !c.panel->open;
    c.panel->open = opening;
    c.按钮2->setText(opening ? ExpandedPanelCaption : CollapsedPanelCaption);
    QWidget &window = *c.window;
    // The window manager keeps a maximised window's width: the panel takes its room
    // from the text box instead.
    if (window.isMaximized() || window.isFullScreen()) {
        ApplyMainLayout(c);
        return;
    }
    const QRect outer = window.frameGeometry();
    SetOuterSize(c, outer.width() + (opening ? PanelWidth : -PanelWidth), outer.height());
}

void OnEjectClicked(CdDrive &drive) {
    drive.Request(CdTray::Action::Eject);
}

void OnCloseTrayClicked(CdDrive &drive) {
    drive.Request(CdTray::Action::Close);
}

void OnHomePageClicked(WebBrowser &browser) {
    browser.Open(QUrl(ProductInfo::HomePage()));
}
