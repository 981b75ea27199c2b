// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout at every size, the extra-functions panel and its small
// commands, the CD tray and browser layers; screenshots of the real window.
#include "app/MainWindow.h"
#include "layout/MainLayout.h"
#include "platform/Browser.h"
#include "platform/CdTray.h"
#include "platform/CompactButton.h"
#include "platform/ProductInfo.h"
#include "support/PlacementTable.h"
#include "support/TestWindow.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <sys/stat.h>

namespace {

const QString Collapsed = QStringLiteral("附加功能\r\n→→→→");
const QString Expanded = QStringLiteral("附加功能\r\n←←←←");

const char *const PanelUnits[] = {"按钮3", "按钮5", "按钮6", "按钮7", "按钮8", "按钮9", "分组框1"};

// Counts the size changes a window goes through; each one runs the layout once.
class ResizeCounter : public QObject {
public:
    explicit ResizeCounter(QWidget *window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        count += event->type() == QEvent::Resize;
        return false;
    }
};

// The real main window over a fresh program directory, shown unless asked not to be.
struct Window : TestWindow {
    explicit Window(bool show = true) : TestWindow({.show = show}) {}

    bool PanelHidden() const {
        for (const char *unit : PanelUnits) {
            if (!Control(unit)->isHidden())
                return false;
        }
        return true;
    }
};

// Receives the addresses QDesktopServices hands to the "https" scheme.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layoutFollowsThePlacementTable_data();
    void layoutFollowsThePlacementTable();
    void firstShowingLaysTheWindowOut();
    void minimumSizeLaysOutOncePerChange_data();
    void minimumSizeLaysOutOncePerChange();
    void panelCaptionShowsTheStateAndDecidesNothing();
    void toggleChangesTheWidthBy85_data();
    void toggleChangesTheWidthBy85();
    void closedPanelKeepsItsPlacesUntilTheNextOpening();
    void toggleWorksBeforeTheWindowIsShown();
    void toggleOnAMaximisedWindowKeepsItsWidth();
    void panelCaptionShowsTwoCleanLines();
    void panelCommandsReachTheirLayers_data();
    void panelCommandsReachTheirLayers();
    void cdTrayOnNoDriveFailsQuietly_data();
    void cdTrayOnNoDriveFailsQuietly();
    void homePageGoesToTheDesktopBrowser();
    void screenshotsAtTheDeclaredSizeAndWithThePanelOpen();
};

void LayoutTest::layoutFollowsThePlacementTable_data() {
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<int>("statusLeft");
    QTest::newRow("declared size") << false << QSize(548, 458) << QSize(548, 458) << 147;
    QTest::newRow("550 wide, narrow") << false << QSize(550, 458) << QSize(550, 458) << 148;
    QTest::newRow("551 wide, wide") << false << QSize(551, 458) << QSize(551, 458) << 149;
    QTest::newRow("panel open") << true << QSize(633, 458) << QSize(633, 458) << 190;
    QTest::newRow("panel open, narrow") << true << QSize(500, 300) << QSize(500, 300) << 123;
    QTest::newRow("large") << false << QSize(1000, 700) << QSize(1000, 700) << 373;
    QTest::newRow("below the minimum") << false << QSize(300, 100) << QSize(450, 220) << 98;
    QTest::newRow("below the minimum, panel open")
        << true << QSize(300, 100) << QSize(450, 220) << 98;
}

void LayoutTest::layoutFollowsThePlacementTable() {
    QFETCH(bool, expanded);
    QFETCH(QSize, requested);
    QFETCH(QSize, outer);
    QFETCH(int, statusLeft);
    Window w;
    if (expanded)
        w.ToggleExtraPanel();
    w.ResizeOuter(requested.width(), requested.height());
    QCOMPARE(w.Outer(), outer);
    VerifyPlacement(*w.window, expanded);
    QCOMPARE(w.Control("标签1")->x(), statusLeft);
    // The pause button says what it is where it has room, and shows its icon where not.
    const auto *pause = w.window->findChild<CompactButton *>(QStringLiteral("暂停"));
    QCOMPARE(pause->accessibleName(), QStringLiteral("暂停朗读"));
    if (outer.width() == MinimumWindowWidth)
        QVERIFY(pause->ShowsIconOnly() && !pause->icon().isNull());
    if (outer == QSize(548, 458))
        QCOMPARE(pause->text(), QStringLiteral("暂停朗读"));
}

void LayoutTest::firstShowingLaysTheWindowOut() {
    Window w(false);
    QCOMPARE(w.Control("文本")->geometry(), QRect(-4, 34, 534, 326));
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    VerifyPlacement(*w.window, false);
}

void LayoutTest::minimumSizeLaysOutOncePerChange_data() {
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<int>("layouts");
    QTest::newRow("below both") << QSize(449, 219) << QSize(450, 220) << 3;
    QTest::newRow("exactly the minimum") << QSize(450, 220) << QSize(450, 220) << 1;
    QTest::newRow("too narrow") << QSize(300, 458) << QSize(450, 458) << 2;
    QTest::newRow("too low") << QSize(548, 100) << QSize(548, 220) << 2;
    QTest::newRow("just above") << QSize(451, 221) << QSize(451, 221) << 1;
}

void LayoutTest::minimumSizeLaysOutOncePerChange() {
    QFETCH(QSize, requested);
    QFETCH(QSize, outer);
    QFETCH(int, layouts);
    Window w;
    ResizeCounter counter(w.window);
    w.ResizeOuter(requested.width(), requested.height());
    QCOMPARE(w.Outer(), outer);
    // Time passes on purpose: a size change more than the request asks for would come now.
    QTest::qWait(50);
    QCOMPARE(counter.count, layouts);
    // The run that was interrupted by the change must not have put back stale places.
    VerifyPlacement(*w.window, false);
}

void LayoutTest::panelCaptionShowsTheStateAndDecidesNothing() {
    Window w;
    QPushButton *toggle = w.Button("按钮2");
    QCOMPARE(toggle->text(), Collapsed);
    // Whatever the button happens to say, the panel stays as it was put.
    toggle->setText(Expanded);
    w.ResizeOuter(548, 458);
    QVERIFY(w.PanelHidden());
    QCOMPARE(w.Control("文本")->width(), w.window->width() - 6);
    toggle->setText(Collapsed);
    toggle->click();
    QCOMPARE(toggle->text(), Expanded);
    VerifyPlacement(*w.window, true);
    toggle->click();
    QCOMPARE(toggle->text(), Collapsed);
    VerifyPlacement(*w.window, false);
}

void LayoutTest::toggleChangesTheWidthBy85_data() {
    QTest::addColumn<int>("openWidth");
    QTest::addColumn<int>("closedWidth");
    QTest::addColumn<int>("reopenedWidth");
    QTest::newRow("declared") << 633 << 548 << 633;
    QTest::newRow("535 closes to 450") << 535 << 450 << 535;
    QTest::newRow("520 closes to 450") << 520 << 450 << 535;
    QTest::newRow("wide") << 900 << 815 << 900;
}

void LayoutTest::toggleChangesTheWidthBy85() {
    QFETCH(int, openWidth);
    QFETCH(int, closedWidth);
    QFETCH(int, reopenedWidth);
    Window w;
    w.ResizeOuter(548, 458);
    w.ToggleExtraPanel();
    QCOMPARE(w.Outer(), QSize(633, 458));
    VerifyPlacement(*w.window, true);

    w.ResizeOuter(openWidth, 458);
    w.ToggleExtraPanel();
    QCOMPARE(w.Outer(), QSize(closedWidth, 458));
    VerifyPlacement(*w.window, false);

    w.ToggleExtraPanel();
    QCOMPARE(w.Outer(), QSize(reopenedWidth, 458));
    VerifyPlacement(*w.window, true);
    QVERIFY(w.dialogs.boxes.isEmpty());
}

void LayoutTest::closedPanelKeepsItsPlacesUntilTheNextOpening() {
    Window w;
    w.ToggleExtraPanel();
    const QRect open = w.Control("按钮3")->geometry();
    w.ToggleExtraPanel();
    w.ResizeOuter(900, 600);
    QCOMPARE(w.Control("按钮3")->geometry(), open);
    QVERIFY(w.PanelHidden());
    w.ToggleExtraPanel();
    VerifyPlacement(*w.window, true);
    QVERIFY(w.Control("按钮3")->geometry() != open);
}

void LayoutTest::toggleWorksBeforeTheWindowIsShown() {
    Window w(false);
    // The frame is known only once the window is shown; its client area grows the same.
    const int before = w.window->width();
    w.Button("按钮2")->click();
    QCOMPARE(w.window->width(), before + 85);
    VerifyPlacement(*w.window, true);
    // Closing lands exactly on the minimum width, which the layout sets once more: the
    // same size must not lay the window out again and again.
    w.window->resize(535, w.window->height());
    w.Button("按钮2")->click();
    QCOMPARE(w.window->width(), 450);
    VerifyPlacement(*w.window, false);
    w.Button("按钮2")->click();
    QCOMPARE(w.window->width(), 535);
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    QCOMPARE(w.window->width(), 535);
    VerifyPlacement(*w.window, true);
}

void LayoutTest::toggleOnAMaximisedWindowKeepsItsWidth() {
    Window w;
    w.window->showMaximized();
    QTRY_VERIFY(w.window->isMaximized());
    const QSize maximised = w.window->size();
    w.ToggleExtraPanel();
    QCOMPARE(w.window->size(), maximised);
    VerifyPlacement(*w.window, true);
    w.ToggleExtraPanel();
    QCOMPARE(w.window->size(), maximised);
    VerifyPlacement(*w.window, false);
}

void LayoutTest::panelCaptionShowsTwoCleanLines() {
    Window w;
    QPushButton *toggle = w.Button("按钮2");
    for (const QString &caption : {Collapsed, Expanded}) {
        toggle->setText(caption);
        QCOMPARE(toggle->text(), caption);
        // A button of the same window and place whose caption has a bare line break.
        QPushButton plain(QString(caption).remove(u'\r'), w.window);
        plain.setGeometry(toggle->geometry());
        plain.show();
        const QImage shown = toggle->grab().toImage();
        QCOMPARE(shown, plain.grab().toImage());
        // And two lines really are two: one line would draw differently.
        QPushButton oneLine(QString(caption).remove(u'\r').replace(u'\n', u' '), w.window);
        oneLine.setGeometry(toggle->geometry());
        oneLine.show();
        QVERIFY(shown != oneLine.grab().toImage());
    }
}

void LayoutTest::panelCommandsReachTheirLayers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("弹出光驱") << "按钮3" << QStringList{"eject"};
    QTest::newRow("关闭光驱") << "按钮5" << QStringList{"close"};
    QTest::newRow("主  页") << "按钮8" << QStringList{"open " + ProductInfo::HomePage()};
}

void LayoutTest::panelCommandsReachTheirLayers() {
    QFETCH(QString, button);
    QFETCH(QStringList, requests);
    Window w;
    w.ToggleExtraPanel();
    QTest::mouseClick(w.Button(button.toUtf8().constData()), Qt::LeftButton);
    QCOMPARE(w.dialogs.requests, requests);
    QVERIFY(w.dialogs.boxes.isEmpty());
}

void LayoutTest::cdTrayOnNoDriveFailsQuietly_data() {
    QTest::addColumn<QString>("device");
    QTest::newRow("missing") << "missing";
    QTest::newRow("regular file") << "file";
    QTest::newRow("folder") << "folder";
    // Nobody writes to it: a blocking open would wait for ever.
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("character device") << "/dev/null";
}

void LayoutTest::cdTrayOnNoDriveFailsQuietly() {
    QFETCH(QString, device);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("disc") == 4);
    file.close();
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600),
             0);
    const QString path = device.startsWith(u'/') ? device : dir.filePath(device);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!CdTray::Move(CdTray::Action::Eject, {path}));
    QVERIFY(!CdTray::Move(CdTray::Action::Close, {path, dir.filePath(QStringLiteral("missing"))}));
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("disc"));
}

void LayoutTest::homePageGoesToTheDesktopBrowser() {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    const auto noHandler =
        qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
    Window w;
    w.facilities.browser = Browser::CreateDesktopBrowser();
    w.ToggleExtraPanel();
    QTest::mouseClick(w.Button("按钮8"), Qt::LeftButton);
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(ProductInfo::HomePage())});
    QVERIFY(w.dialogs.boxes.isEmpty());
}

// The window as the screen shows it, at the declared size and with the panel open;
// the images are left in the test's folder of the build tree for a look.
void LayoutTest::screenshotsAtTheDeclaredSizeAndWithThePanelOpen() {
    Window w;
    w.ResizeOuter(548, 458);
    QPlainTextEdit *text = w.window->findChild<QPlainTextEdit *>(QStringLiteral("文本"));
    const auto screenShows = [&w] {
        const QRect place = w.window->geometry();
        return w.window->screen()
            ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto windowDraws = [&w] {
        return w.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QString folder = QCoreApplication::applicationDirPath();
    const QString platform = QGuiApplication::platformName();

    // A blinking cursor would make screen and window differ from one moment to the next.
    text->clearFocus();
    QTRY_VERIFY(screenShows() == windowDraws());
    QImage shot = screenShows();
    QCOMPARE(shot.size(), QSize(548, 458) - (w.Outer() - w.window->size()));
    QVERIFY(shot.save(QStringLiteral("%1/main-window-declared-%2.png").arg(folder, platform)));

    w.ToggleExtraPanel();
    text->clearFocus();
    QCOMPARE(w.Outer(), QSize(633, 458));
    QTRY_VERIFY(screenShows() == windowDraws());
    shot = screenShows();
    QCOMPARE(shot.size(), QSize(633, 458) - (w.Outer() - w.window->size()));
    // The panel is on screen: its first button as the button draws itself (the corners
    // show what lies behind, which a button drawn alone does not have).
    QWidget *eject = w.Control("按钮3");
    const QRect inner = eject->rect().adjusted(2, 2, -2, -2);
    QCOMPARE(shot.copy(inner.translated(eject->pos())),
             eject->grab(inner).toImage().convertToFormat(QImage::Format_RGB32));
    QVERIFY(shot.save(QStringLiteral("%1/main-window-panel-%2.png").arg(folder, platform)));
}

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
