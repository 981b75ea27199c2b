// SPDX-License-Identifier: GPL-3.0-or-later
// The fade on Wayland, whose windows cannot be made translucent: run under
// scripts/wayland-env (a headless weston), the fade keeps its timing and levels and shows
// the window opaque, without a word in the log at each step.
#include "app/Fade.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

class FadeWaylandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fadeRunsItsCourseWithoutWarnings();
};

void FadeWaylandTest::initTestCase() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QSKIP("needs a Wayland compositor (run under scripts/wayland-env)");
}

void FadeWaylandTest::fadeRunsItsCourseWithoutWarnings() {
    // Qt's own tray icon has a word of its own to say on Wayland, once; the fade none.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("opacity"), QRegularExpression::CaseInsensitiveOption));
    TestWindow f({.show = true, .deleteOnClose = true});
    MainWindow *window = f.window;

    // The fade's own course goes on as on any platform.
    QTRY_VERIFY_WITH_TIMEOUT(!window->Controls().时钟1->isActive(), 10000);
    QCOMPARE(window->FadeLevel(), 256);
    QCOMPARE(window->windowOpacity(), 1.0);

    window->close();
    // Transparent before the wait is over and the window goes.
    QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull() || window->FadeLevel() <= 0, 5000);
    QVERIFY(!f.window.isNull());
    QTRY_VERIFY(f.window.isNull());
}

QTEST_MAIN(FadeWaylandTest)
#include "test_fade_wayland.moc"
