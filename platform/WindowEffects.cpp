#include "platform/WindowEffects.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace WindowEffects {
namespace {
OpacityObserver &Observer() {
    static OpacityObserver observer;
    return observer;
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
