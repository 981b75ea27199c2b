// Fade-in, fade-out, the close sequence and the tray icon's life with the window.
#include "app/Fade.h"
#include "app/MainWindow.h"
#include "app/ProgramRun.h"
#include "app/TrayIcon.h"
#include "platform/WindowEffects.h"
#include "support/RecordingSpeech.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

struct TrayCall {
    TrayNotify::Message message;
    TrayNotify::Record record;
};

// Records opacity levels and tray calls, in one timeline with the engine's calls.
struct Watch {
    explicit Watch(RecordingSpeech &speech) {
        WindowEffects::SetOpacityObserver([this, &speech](QWidget *, int level) {
            levels << level;
            speech.calls << QStringLiteral("opacity:%1").arg(level);
        });
        TrayNotify::SetObserver(
            [this, &speech](TrayNotify::Message message, const TrayNotify::Record &record) {
                tray.append({message, record});
                speech.calls << QStringLiteral("tray:%1").arg(message);
            });
    }
    ~Watch() {
        WindowEffects::SetOpacityObserver({});
        TrayNotify::SetObserver({});
    }
    QList<int> levels;
    QList<TrayCall> tray;
};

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
    void fadeInRampsFromTransparentToFull();
    void fadeOutRampsDownAndKeepsTicking();
    void closeStopsSpeechFadesAndDestroysAfterTheWait();
    void closeDuringFadeInStillEndsOnTime();
    void secondCloseDuringTheWaitIsIgnored();
    void trayIconLivesExactlyAsLongAsTheWindow();
    void trayIconComesBackWithoutBalloon();
    void trayTextsKeepTheirBufferLimits_data();
    void trayTextsKeepTheirBufferLimits();
    void programEndsWhenMainWindowIsGoneEvenWithAnotherWindowOpen();
};

void FadeCloseTest::fadeInRampsFromTransparentToFull() {
    TempProgramDir dir;
    RecordingSpeech speech;
    Watch watch(speech);
    MainWindow window(speech);
    // Transparent from before the first showing.
    QCOMPARE(window.windowOpacity(), 0.0);
    QCOMPARE(FadeAlpha, 0);
    QVERIFY(window.时钟1->isActive());
    QCOMPARE(window.时钟1->interval(), 10);
    QCOMPARE(watch.levels, QList<int>{0});

    // Drive the ticks by hand: 2, 4, ... 256, then the timer stops.
    window.时钟1->stop();
    window.时钟1->start(10);
    for (int tick = 0; tick < 128; ++tick)
        FadeInTick(window);
    QCOMPARE(watch.levels.mid(1), Ramp(2, 256, 2));
    QCOMPARE(window.windowOpacity(), 1.0);
    QVERIFY(window.时钟1->isActive());
    FadeInTick(window);
    QVERIFY(!window.时钟1->isActive());
    QCOMPARE(watch.levels.size(), 129);
}

void FadeCloseTest::fadeOutRampsDownAndKeepsTicking() {
    TempProgramDir dir;
    RecordingSpeech speech;
    MainWindow window(speech);
    Watch watch(speech);
    FadeAlpha = 255;
    for (int tick = 0; tick < 140; ++tick)
        FadeOutTick(window);
    QCOMPARE(watch.levels, Ramp(253, -1, -2));
    QCOMPARE(window.windowOpacity(), 0.0);
}

void FadeCloseTest::closeStopsSpeechFadesAndDestroysAfterTheWait() {
    TempProgramDir dir;
    RecordingSpeech speech;
    Watch watch(speech);
    auto *window = new MainWindow(speech);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(!window->时钟1->isActive(), 5000);
    QCOMPARE(window->windowOpacity(), 1.0);

    QElapsedTimer clock;
    qint64 destroyedAfter = -1;
    connect(window, &QObject::destroyed, this, [&] { destroyedAfter = clock.elapsed(); });
    speech.calls.clear();
    watch.levels.clear();
    clock.start();
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(destroyedAfter >= 0, 5000);

    QVERIFY2(destroyedAfter >= 1980 && destroyedAfter < 1980 + 1000,
             qPrintable(QString::number(destroyedAfter)));
    // The speech stops before the first fade-out step.
    QCOMPARE(speech.calls.first(), QStringLiteral("Stop"));
    QCOMPARE(speech.calls.count(QStringLiteral("Stop")), 1);
    // The fade-out runs during the wait; every level applied follows the ramp.
    QVERIFY(watch.levels.size() > 30);
    QCOMPARE(watch.levels, Ramp(253, -1, -2).mid(0, watch.levels.size()));
}

void FadeCloseTest::closeDuringFadeInStillEndsOnTime() {
    TempProgramDir dir;
    RecordingSpeech speech;
    Watch watch(speech);
    QPointer<MainWindow> window = new MainWindow(speech);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QTRY_VERIFY(FadeAlpha >= 20);
    QVERIFY(window->时钟1->isActive());
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(300, this, [&] {
        // The fade-in timer gave way to the fade-out at once.
        QVERIFY(!window->时钟1->isActive());
        QVERIFY(FadeAlpha < 255);
    });
    window->close();
    QVERIFY(clock.elapsed() >= 1980);
    QTRY_VERIFY(window.isNull());
    QVERIFY(clock.elapsed() < 1980 + 1000);
}

void FadeCloseTest::secondCloseDuringTheWaitIsIgnored() {
    TempProgramDir dir;
    RecordingSpeech speech;
    Watch watch(speech);
    auto *window = new MainWindow(speech);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QSignalSpy destroyed(window, &QObject::destroyed);
    QElapsedTimer clock;
    clock.start();
    qint64 secondReturnedAfter = -1;
    QTimer::singleShot(500, window, [&] {
        window->close(); // a second close box click, or a second Esc
        secondReturnedAfter = clock.elapsed();
        QTest::keyClick(window, Qt::Key_Escape);
    });
    window->close();
    const qint64 firstReturnedAfter = clock.elapsed();
    QTRY_COMPARE(destroyed.count(), 1);
    QTest::qWait(300);
    QCOMPARE(destroyed.count(), 1);
    QVERIFY(secondReturnedAfter >= 500 && secondReturnedAfter < 1000);
    QVERIFY(firstReturnedAfter < 1980 + 1000);
    QCOMPARE(speech.calls.count(QStringLiteral("Stop")), 1);
    QCOMPARE(speech.calls.count(QStringLiteral("tray:2")), 1);
}

void FadeCloseTest::trayIconLivesExactlyAsLongAsTheWindow() {
    TempProgramDir dir;
    RecordingSpeech speech;
    Watch watch(speech);
    auto *window = new MainWindow(speech);
    window->setAttribute(Qt::WA_DeleteOnClose);

    QCOMPARE(watch.tray.size(), 2);
    const TrayNotify::Record &added = watch.tray[0].record;
    QCOMPARE(watch.tray[0].message, TrayNotify::NIM_ADD);
    QCOMPARE(added.uFlags, 7u);
    QCOMPARE(added.uID, 1u);
    QCOMPARE(added.uCallbackMessage, 12345u);
    QCOMPARE(added.szTip, QStringLiteral("Oskel"));
    QCOMPARE(added.hWnd, window);
    QVERIFY(!added.hIcon.isNull());
    const TrayNotify::Record &balloon = watch.tray[1].record;
    QCOMPARE(watch.tray[1].message, TrayNotify::NIM_MODIFY);
    QCOMPARE(balloon.uFlags, 0x10u);
    QCOMPARE(balloon.szInfoTitle, QStringLiteral("【Tovik 朗读助手】"));
    QVERIFY(balloon.szInfo.startsWith(QStringLiteral("欢迎使用 Tovik朗读助手！")));
    QVERIFY(balloon.szInfo.endsWith(QStringLiteral("E-mail：tovik@example.org")));
    QCOMPARE(balloon.dwInfoFlags, 1u);

    window->show();
    bool presentDuringTheWait = false;
    QTimer::singleShot(1000, this, [&] { presentDuringTheWait = watch.tray.size() == 2; });
    window->close();
    QVERIFY(presentDuringTheWait);
    QTRY_COMPARE(watch.tray.size(), 3);
    QCOMPARE(watch.tray[2].message, TrayNotify::NIM_DELETE);
}

void FadeCloseTest::trayIconComesBackWithoutBalloon() {
    TempProgramDir dir;
    RecordingSpeech speech;
    Watch watch(speech);
    MainWindow window(speech);
    watch.tray.clear();
    OnTaskbarCreated();
    QCOMPARE(watch.tray.size(), 2);
    QCOMPARE(watch.tray[0].message, TrayNotify::NIM_DELETE);
    QCOMPARE(watch.tray[1].message, TrayNotify::NIM_ADD);
    QCOMPARE(watch.tray[1].record.uFlags, 7u);
    QCOMPARE(watch.tray[1].record.szTip, QStringLiteral("Oskel"));
}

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
    QCOMPARE(RunProgram(*qApp), 0);
    QVERIFY(otherOpenWhenMainWindowWent);
    QVERIFY(clock.elapsed() >= 1980);
}

QTEST_MAIN(FadeCloseTest)
#include "test_fade_close.moc"
