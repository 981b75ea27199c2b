// The tray icon on a desktop whose notification area is reached over the session bus: a
// private bus of the test's own, on which a StatusNotifierWatcher appears while the window
// is up. The window puts its icon back when it does, and asks the bus nothing meanwhile.
#include "app/MainWindow.h"
#include "platform/TrayNotify.h"
#include "support/PrivateBus.h"
#include "support/RecordingSpeech.h"
#include "support/TempProgramDir.h"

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
    TempProgramDir dir;
    RecordingSpeech speech;
    QStringList trayCalls;
    TrayNotify::SetObserver([&](TrayNotify::Message message, const TrayNotify::Record &record) {
        trayCalls << QStringLiteral("%1:%2").arg(message).arg(record.uFlags);
    });
    {
        MainWindow window(speech);
        window.show();
        QCOMPARE(trayCalls, QStringList({"0:7", "1:16"})); // added, then the balloon
        // What the window asks the bus as it starts (its connection, the tray lookup) is
        // let through.
        QTest::qWait(1000);
        QVERIFY(bus_.Seen().contains(QStringLiteral("org.kde.StatusNotifierWatcher")));

        // While nothing changes, the window leaves the bus alone: no new connections and
        // no questions about who owns which name.
        QTest::qWait(2500);
        const QString idle = bus_.Seen();
        QVERIFY2(!idle.contains(QStringLiteral("member=Hello")) &&
                     !idle.contains(QStringLiteral("member=NameHasOwner")) &&
                     !idle.contains(QStringLiteral("member=GetNameOwner")),
                 qPrintable(idle));
        QCOMPARE(trayCalls.size(), 2);

        // A panel with a D-Bus notification area starts: the icon is put back, without
        // the balloon.
        QDBusConnection panel =
            QDBusConnection::connectToBus(address_, QStringLiteral("tovik-test-panel"));
        QVERIFY(panel.isConnected());
        QVERIFY(panel.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        QTRY_COMPARE(trayCalls, QStringList({"0:7", "1:16", "2:16", "0:7"}));
        panel.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("tovik-test-panel"));
    TrayNotify::SetObserver({});
}

QTEST_MAIN(TrayBusTest)
#include "test_tray_bus.moc"
