// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon on a desktop whose notification area is reached over the session bus: a
// private bus of the test's own, on which a StatusNotifierWatcher appears while the window
// is up. The window puts its icon back when it does, and asks the bus nothing meanwhile.
#include "app/MainWindow.h"
#include "support/LayerCalls.h"
#include "support/PrivateBus.h"
#include "support/TestWindow.h"

#include <QDBusConnection>
#include <QTest>

class TrayBusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void iconComesBackWhenATrayAppearsOnTheBus();

private:
    PrivateBus bus_;
    QString address_;
};

void TrayBusTest::initTestCase() {
    if (!PrivateBus::Available())
        QSKIP("the D-Bus daemon is not installed");
    address_ = bus_.Start();
    QVERIFY2(!address_.isEmpty(), "the private session bus did not start");
    // Before anything in this process opens the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
}

void TrayBusTest::iconComesBackWhenATrayAppearsOnTheBus() {
    TestWindow f({.open = false});
    LayerCalls layers(f.facilities);
    {
        f.Open().show();
        QCOMPARE(layers.TrayRequests(),
                 QStringList({"show", "balloon"})); // added, then the balloon
        // What the window asks the bus as it starts (its connection, the tray lookup) is
        // let through.
        QString seen;
        QTRY_VERIFY_WITH_TIMEOUT(
            (seen += bus_.Seen()).contains(QStringLiteral("org.kde.StatusNotifierWatcher")), 10000);

        // While nothing changes, the window leaves the bus alone: no new connections and
        // no questions about who owns which name. Time passes on purpose, to show that
        // nothing comes.
        QTest::qWait(2500);
        const QString idle = bus_.Seen();
        QVERIFY2(!idle.contains(QStringLiteral("member=Hello")) &&
                     !idle.contains(QStringLiteral("member=NameHasOwner")) &&
                     !idle.contains(QStringLiteral("member=GetNameOwner")),
                 qPrintable(idle));
        QCOMPARE(layers.trayCalls.size(), 2);

        // A panel with a D-Bus notification area starts: the icon is put back, without
        // the balloon.
        QDBusConnection panel =
            QDBusConnection::connectToBus(address_, QStringLiteral("tovik-test-panel"));
        QVERIFY(panel.isConnected());
        QVERIFY(panel.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        QTRY_COMPARE(layers.TrayRequests(), QStringList({"show", "balloon", "remove", "show"}));
        panel.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        f.Discard();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("tovik-test-panel"));
}

QTEST_MAIN(TrayBusTest)
#include "test_tray_bus.moc"
