// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Browser.h"

#include <QDesktopServices>

namespace Browser {
namespace {

class DesktopBrowser final : public WebBrowser {
public:
    bool Open(const QUrl &address) override {
        // xdg-open, started detached: the desktop's own choice of browser.
        return QDesktopServices::openUrl(address);
    }
};

} // namespace

std::unique_ptr<WebBrowser> CreateDesktopBrowser() {
    return std::make_unique<DesktopBrowser>();
}

} // namespace Browser
