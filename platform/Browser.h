// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

#include <memory>

// Opens web addresses: the desktop's browser, or a record of the addresses in tests.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // Whether the address was handed to a browser; callers may ignore it.
    virtual bool Open(const QUrl &address) = 0;
};

namespace Browser {
// The user's browser, through xdg-open.
std::unique_ptr<WebBrowser> CreateDesktopBrowser();
} // namespace Browser
