// SPDX-License-Identifier: GPL-3.0-or-later
// Fade-in, fade-out, the close sequence and the tray icon's life with the window.
#include "app/Fade.h"
#include "app/MainWindow.h"
#include "app/ProgramRun.h"
#include "app/RunValues.h"
#include "app/TrayIcon.h"
#include "support/LayerCalls.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

// Collects the levels from `from` to `to`, both included, in steps of `step`, rising for a
// positive step and falling otherwise; for example, Ramp(2, 256, 2) gives 2, 4, …, 256 (128
// values) and Ramp(253, -1, -2) gives 253, 251, …, 1, -1 (also 128 values).
QList<int> Ramp(int from, int to, int step) {
    QList<int> ramp;
    for (int level = from; step > 0 ? level <= to : level >= to; level += step)
        ramp << level;
    return ramp;
}

} // namespace

class FadeCloseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each slot with a _data partner runs once per row that partner adds; QFETCH takes the row's
    // columns.
    void fadeInRampsFromTransparentToFull();
    void fadeOutRampsDownAndKeepsTicking();
    void closeStopsSpeechFadesAndDestroysAfterTheWait_data();
    void closeStopsSpeechFadesAndDestroysAfterTheWait();
    void trayIconLivesExactlyAsLongAsTheWindow();
    void trayIconComesBackWithoutBalloon();
    void trayTextsKeepTheirBufferLimits_data();
    void trayTextsKeepTheirBufferLimits();
    void programEndsWhenMainWindowIsGoneEvenWithAnotherWindowOpen();
};

// The window opens at opacity 0 with the fade-in timer running at 10 ms; the test then calls
// FadeInTick itself instead of waiting for the timer.
void FadeCloseTest::fadeInRampsFromTransparentToFull() {
    TestWindow f({.open = false});
    LayerCalls watch(f.facilities, &f.speech.calls);
    MainWindow &window = f.Open();
    // Transparent from before the first showing.
    QCOMPARE(window.windowOpacity(), 0.0);
    QCOMPARE(window.FadeLevel(), 0);
    QVERIFY(window.Controls().时钟1->isActive());
    QCOMPARE(window.Controls().时钟1->interval(), 10);
    QCOMPARE(watch.opacityLevels, QList<int>{0});

    // Drive the ticks by hand: 2, 4, ... 256, then the timer stops.
    window.Controls().时钟1->stop();
    window.Controls().时钟1->start(10);
    for (int tick = 0; tick < 128; ++tick)
        FadeInTick(window);
    // Drops the 0 applied when the window opened, so the 128 hand-driven ticks must have applied
    // exactly 2 through 256.
    QCOMPARE(watch.opacityLevels.mid(1), Ramp(2, 256, 2));
    QCOMPARE(window.windowOpacity(), 1.0);
    QVERIFY(window.Controls().时钟1->isActive());
    // The 129th tick applies no level, which keeps the count at 129 (the opening 0 plus 128
    // steps), and it stops the timer.
    FadeInTick(window);
    QVERIFY(!window.Controls().时钟1->isActive());
    QCOMPARE(watch.opacityLevels.size(), 129);
}

// From level 255, each tick lowers the level by 2 and applies it: 128 ticks reach -1. The
// remaining 12 of the 140 ticks must add no level, since the recorded list has to equal the ramp
// exactly.
void FadeCloseTest::fadeOutRampsDownAndKeepsTicking() {
    TestWindow f;
    MainWindow &window = *f.window;
    LayerCalls watch(f.facilities, &f.speech.calls);
    window.FadeLevel() = 255;
    for (int tick = 0; tick < 140; ++tick)
        FadeOutTick(window);
    QCOMPARE(watch.opacityLevels, Ramp(253, -1, -2));
    QCOMPARE(window.windowOpacity(), 0.0);
}

// Each row closes at a different point of the fade-in; the last also closes a second time during
// the wait.
void FadeCloseTest::closeStopsSpeechFadesAndDestroysAfterTheWait_data() {
    QTest::addColumn<QString>("closedWhen"); // "faded in", "fading in", or "just shown"
    QTest::addColumn<bool>("closedAgain");   // a second close and Esc half a second into the wait
    QTest::newRow("faded in") << QStringLiteral("faded in") << false;
    QTest::newRow("during the fade-in") << QStringLiteral("fading in") << false;
    QTest::newRow("again during the wait") << QStringLiteral("just shown") << true;
}

// Measures one close sequence: close() returns quickly, the speech stops, the fade-in gives way to
// the fade-out, and the window is destroyed once, about two seconds later.
void FadeCloseTest::closeStopsSpeechFadesAndDestroysAfterTheWait() {
    QFETCH(QString, closedWhen);
    QFETCH(bool, closedAgain);
    TestWindow f({.open = false, .deleteOnClose = true});
    LayerCalls watch(f.facilities, &f.speech.calls);
    MainWindow &window = f.Open();
    window.show();
    if (closedWhen == QStringLiteral("faded in")) {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!window.Controls().时钟1->isActive(), 5000);
        QCOMPARE(window.windowOpacity(), 1.0);
    } else if (closedWhen == QStringLiteral("fading in")) {
        QTRY_VERIFY(window.FadeLevel() >= 20);
        QVERIFY(window.Controls().时钟1->isActive());
    }

    QElapsedTimer clock;
    qint64 destroyedAfter = -1;
    int destroyed = 0;
    // Records when, and how often, the window is destroyed; the count catches a second close
    // sequence.
    connect(&window, &QObject::destroyed, this, [&] {
        destroyedAfter = clock.elapsed();
        ++destroyed;
    });
    bool fadeInGaveWay = false;
    // Tied to the window as context, so it is dropped if the window goes first. At 300 ms the
    // window must still be there, because the wait lasts about two seconds.
    QTimer::singleShot(300, &window, [&] {
        fadeInGaveWay = !window.Controls().时钟1->isActive() && window.FadeLevel() < 255;
    });
    qint64 secondReturnedAfter = -1;
    if (closedAgain) {
        QTimer::singleShot(500, &window, [&] {
            window.close(); // a second close box click, or a second Esc
            secondReturnedAfter = clock.elapsed();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
    }
    // Clears what opening and showing recorded, so the first call counted must be the close's
    // Stop.
    f.speech.calls.clear();
    watch.opacityLevels.clear();
    const bool fadedIn = closedWhen == QStringLiteral("faded in");
    clock.start();
    window.close();
    // The close returns at once; the window goes from the event loop after the wait.
    const qint64 returnedAfter = clock.elapsed();
    QVERIFY2(returnedAfter < 500, qPrintable(QString::number(returnedAfter)));
    QVERIFY(!f.window.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull(), 5000);
    // The lower bound of 1980 ms leaves 20 ms of timer slack below the two-second wait; the upper
    // bound allows a second of delay.
    QVERIFY2(destroyedAfter >= 1980 && destroyedAfter < 1980 + 1000,
             qPrintable(QString::number(destroyedAfter)));
    // The fade-in timer gave way to the fade-out at once.
    QVERIFY(fadeInGaveWay);
    // The speech stops before the first fade-out step, once; the icon leaves once.
    QCOMPARE(f.speech.calls.first(), QStringLiteral("Stop"));
    QCOMPARE(f.speech.calls.count(QStringLiteral("Stop")), 1);
    QCOMPARE(f.speech.calls.count(QStringLiteral("tray:remove")), 1);
    if (fadedIn) {
        // The fade-out runs during the wait; every level applied follows the ramp.
        QVERIFY(watch.opacityLevels.size() > 30);
        // The window may be destroyed before the fade reaches -1, so the applied levels are
        // compared with the same-length start of the ramp.
        QCOMPARE(watch.opacityLevels, Ramp(253, -1, -2).mid(0, watch.opacityLevels.size()));
    }
    if (closedAgain)
        QVERIFY2(secondReturnedAfter >= 500 && secondReturnedAfter < 1000,
                 qPrintable(QString::number(secondReturnedAfter)));
    // Time passes on purpose: nothing of a second close sequence may follow the first.
    QTest::qWait(300);
    QCOMPARE(destroyed, 1);
    QCOMPARE(f.speech.calls.count(QStringLiteral("tray:remove")), 1);
}

// Opening makes exactly two tray calls, a show carrying the tip, icon and window and then a
// welcome balloon. The icon stays through the wait (checked at 1 s) and is removed afterwards as
// the third call.
void FadeCloseTest::trayIconLivesExactlyAsLongAsTheWindow() {
    TestWindow f({.open = false, .deleteOnClose = true});
    LayerCalls watch(f.facilities, &f.speech.calls);
    MainWindow *window = &f.Open();

    QCOMPARE(watch.trayCalls.size(), 2);
    const LayerCalls::TrayCall &added = watch.trayCalls[0];
    QCOMPARE(added.request, QStringLiteral("show"));
    QCOMPARE(added.tip, QStringLiteral("Oskel"));
    QCOMPARE(added.window, window);
    QVERIFY(!added.icon.isNull());
    const LayerCalls::TrayCall &balloon = watch.trayCalls[1];
    QCOMPARE(balloon.request, QStringLiteral("balloon"));
    QCOMPARE(balloon.title, QStringLiteral("【Tovik 朗读助手】"));
    QVERIFY(balloon.text.startsWith(QStringLiteral("欢迎使用 Tovik朗读助手！")));
    QVERIFY(balloon.text.endsWith(QStringLiteral("E-mail：tovik@example.org")));

    window->show();
    bool presentDuringTheWait = false;
    QTimer::singleShot(1000, this, [&] { presentDuringTheWait = watch.trayCalls.size() == 2; });
    window->close();
    QTRY_COMPARE_WITH_TIMEOUT(watch.trayCalls.size(), 3, 5000);
    QVERIFY(presentDuringTheWait);
    QCOMPARE(watch.trayCalls[2].request, QStringLiteral("remove"));
}

// When the taskbar comes back, the icon is removed and shown again, with no balloon this time.
void FadeCloseTest::trayIconComesBackWithoutBalloon() {
    TestWindow f({.open = false});
    LayerCalls watch(f.facilities, &f.speech.calls);
    MainWindow &window = f.Open();
    watch.trayCalls.clear();
    OnTaskbarCreated(window, *f.facilities.tray);
    QCOMPARE(watch.TrayRequests(), QStringList({"remove", "show"}));
    QCOMPARE(watch.trayCalls[1].tip, QStringLiteral("Oskel"));
    QCOMPARE(watch.trayCalls[1].window, &window);
    QVERIFY(!watch.trayCalls[1].icon.isNull());
}

// CopyLimited keeps whole characters within buffer − 1 bytes. For example, 300 'a' into 256 keeps
// 255; '朗' takes two bytes, so 63 bytes hold 31 of them; 63 'x' into 64 fit exactly.
void FadeCloseTest::trayTextsKeepTheirBufferLimits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("buffer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits") << "Oskel" << 128 << "Oskel";
    QTest::newRow("ascii cut") << QString(300, u'a') << 256 << QString(255, u'a');
    QTest::newRow("two-byte characters") << QString(100, u'朗') << 64 << QString(31, u'朗');
    // Four bytes each in the code page: 15 fit 63 bytes, the 16th would need 64.
    QTest::newRow("four-byte characters")
        << QStringLiteral("😀").repeated(20) << 64 << QStringLiteral("😀").repeated(15);
    QTest::newRow("exactly full") << QString(63, u'x') << 64 << QString(63, u'x');
}

void FadeCloseTest::trayTextsKeepTheirBufferLimits() {
    QFETCH(QString, text);
    QFETCH(int, buffer);
    QFETCH(QString, expected);
    QCOMPARE(TrayNotify::CopyLimited(text, buffer), expected);
}

// RunProgram runs its own event loop. At 200 ms the queued lambda shows a second top-level window
// and closes the main window. RunProgram must still return 0 once the main window has gone after
// its wait.
void FadeCloseTest::programEndsWhenMainWindowIsGoneEvenWithAnotherWindowOpen() {
    TempProgramDir dir;
    QWidget other; // stands for a settings window left open
    bool otherOpenWhenMainWindowWent = false;
    QTimer::singleShot(200, this, [&] {
        other.show();
        // Just before the main window goes, the other window is still open.
        QTimer::singleShot(1900, this, [&] { otherOpenWhenMainWindowWent = other.isVisible(); });
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow *>(top))
                top->close();
    });
    QElapsedTimer clock;
    clock.start();
    // Points the program's run at the temporary directory's paths instead of a real program
    // folder.
    RunValues run(dir.paths);
    QCOMPARE(RunProgram(*qApp, run), 0);
    QVERIFY(otherOpenWhenMainWindowWent);
    QVERIFY(clock.elapsed() >= 1980);
}

QTEST_MAIN(FadeCloseTest)
#include "test_fade_close.moc"
