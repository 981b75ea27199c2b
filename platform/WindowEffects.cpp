// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowEffects.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <optional>

namespace WindowEffects {
namespace {

// Only these platforms make a whole window translucent; the others (Wayland, the headless
// one) refuse with a warning at every change.
bool PlatformShowsOpacity() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa");
}

// Qt queues the change on its X connection and leaves it there until something else has to
// go out, which during a fade may be a second later: the fade would be seen in a few jumps.
void SendToDisplay() {
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t *connection = x11->connection())
            xcb_flush(connection);
    }
}

void SetWindowOpacity(QWidget *window, int level) {
    window->setWindowOpacity(std::clamp(level, 0, 255) / 255.0);
    SendToDisplay();
}

} // namespace

std::unique_ptr<WindowOpacity> CreateSystemOpacity() {
    class SystemOpacity final : public WindowOpacity {
    public:
        void Set(QWidget *window, int level) override {
            // Asked once: the platform is the application's for its whole run. Where it cannot
            // show a translucent window the window stays opaque and is never asked to be
            // otherwise, as a refusal at every fade step would flood the log.
            if (!shown_)
                shown_ = PlatformShowsOpacity();
            if (*shown_)
                SetWindowOpacity(window, level);
        }

    private:
        std::optional<bool> shown_;
    };
    return std::make_unique<SystemOpacity>();
}

} // namespace WindowEffects
