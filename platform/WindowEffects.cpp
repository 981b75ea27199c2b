// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowEffects.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>

namespace WindowEffects {
namespace {
// Only these platforms make a whole window translucent; the others (Wayland, the headless
// one) refuse with a warning at every change.
bool PlatformShowsOpacity() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa");
}

// Installed only while a level is set: passes on every message but the platform's refusal,
// since other threads may log meanwhile.
std::atomic<QtMessageHandler> passedOn{nullptr};
void DropOpacityRefusal(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtWarningMsg && text.contains(QLatin1String("opacity")))
        return;
    if (const QtMessageHandler handler = passedOn.load())
        handler(type, context, text);
}

// Qt queues the change on its X connection and leaves it there until something else has to
// go out, which during a fade may be a second later: the fade would be seen in a few jumps.
void SendToDisplay() {
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t *connection = x11->connection())
            xcb_flush(connection);
    }
}
} // namespace

void SetWindowOpacity(QWidget *window, int level) {
    const double opacity = std::clamp(level, 0, 255) / 255.0;
    // Where the window cannot show it the level is still kept on the window, quietly: a
    // warning per fade step would flood the log.
    if (!PlatformShowsOpacity()) {
        passedOn = qInstallMessageHandler(DropOpacityRefusal);
        window->setWindowOpacity(opacity);
        qInstallMessageHandler(passedOn.load());
        return;
    }
    window->setWindowOpacity(opacity);
    SendToDisplay();
}

std::unique_ptr<WindowOpacity> CreateSystemOpacity() {
    class SystemOpacity final : public WindowOpacity {
    public:
        void Set(QWidget *window, int level) override { SetWindowOpacity(window, level); }
    };
    return std::make_unique<SystemOpacity>();
}

} // namespace WindowEffects
