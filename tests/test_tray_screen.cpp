// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon on a real X server with a real notification area (trayer): it docks with
// its tooltip, comes back when the tray program is restarted, and leaves with the window.
#include "app/MainWindow.h"
#include "platform/TrayNotify.h"
#include "support/ChildProcess.h"
#include "support/LayerCalls.h"
#include "support/TestWindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>

namespace {

// trayer is a small stand-alone notification area for X.
class Tray {
public:
    ~Tray() { Stop(); }
    bool Start() {
        process_.start(QStringLiteral("trayer"),
                       {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                        QStringLiteral("right"), QStringLiteral("--widthtype"),
                        QStringLiteral("pixel"), QStringLiteral("--width"), QStringLiteral("120")});
        return process_.waitForStarted(5000);
    }
    void Stop() { EndProcess(process_); }

private:
    QProcess process_;
};

bool Docked(QSystemTrayIcon *icon) {
    return icon && icon->isVisible() && icon->geometry().width() > 0;
}

} // namespace

class TrayScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void iconDocksComesBackAndLeavesWithTheWindow();
};

void TrayScreenTest::iconDocksComesBackAndLeavesWithTheWindow() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under scripts/test-env)");
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        QSKIP("trayer is not installed");
    Tray tray;
    QVERIFY(tray.Start());
    // Waited for without handling events, so the tray's announcement of itself is still
    // unread when the window starts listening: a tray that was there first is not a new one.
    for (int i = 0; i < 200 && !TrayNotify::IsTrayAvailable(); ++i)
        QThread::msleep(50);
    QVERIFY(TrayNotify::IsTrayAvailable());

    TestWindow f({.open = false, .deleteOnClose = true});
    LayerCalls layers(f.facilities);
    MainWindow *window = &f.Open();
    window->show();
    // The icon is made once the window has painted its first frame, which it has not yet.
    QVERIFY(!window->findChild<QSystemTrayIcon *>());
    QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QSystemTrayIcon *>(), 5000);
    QPointer<QSystemTrayIcon> icon = window->findChild<QSystemTrayIcon *>();
    QVERIFY(icon);
    QCOMPARE(icon->toolTip(), QStringLiteral("Oskel"));
    QTRY_VERIFY_WITH_TIMEOUT(Docked(icon), 10000);

    // The tray program goes away and comes back: the window hears the new tray announce
    // itself and puts its icon back, which docks again.
    tray.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(!TrayNotify::IsTrayAvailable(), 10000);
    QCOMPARE(layers.TrayRequests(), QStringList({"show", "balloon"}));
    QVERIFY(tray.Start());
    QTRY_COMPARE_WITH_TIMEOUT(layers.TrayRequests(),
                              QStringList({"show", "balloon", "remove", "show"}), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(TrayNotify::IsTrayAvailable(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(Docked(window->findChild<QSystemTrayIcon *>()), 10000);
    icon = window->findChild<QSystemTrayIcon *>();
    QCOMPARE(icon->toolTip(), QStringLiteral("Oskel"));

    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull(), 5000);
    QVERIFY(icon.isNull());
}

QTEST_MAIN(TrayScreenTest)
#include "test_tray_screen.moc"
