#include "platform/WindowEffects.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>

namespace WindowEffects {
namespace {
OpacityObserver &Observer() {
    static OpacityObserver observer;
    return observer;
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
    if (Observer())
        Observer()(window, level);
    const double opacity = std::clamp(level, 0, 255) / 255.0;
    // The headless platform cannot show opacity and warns at every change, which would
    // flood the log with a warning per fade step; the level is still kept on the window.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        window->setWindowOpacity(opacity);
        qInstallMessageHandler(previous);
        return;
    }
    window->setWindowOpacity(opacity);
    SendToDisplay();
}

void WaitDispatching(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void SetOpacityObserver(OpacityObserver observer) {
    Observer() = std::move(observer);
}

} // namespace WindowEffects
