// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a real window manager: openbox, started by the test on the X server of
// scripts/test-env. The declared size and the panel's widths are outer sizes, frame included,
// from the first moment the window is on screen. A connection of the test's own reads what the
// X server holds: the frame window around the main window and its size.
#include "app/MainWindow.h"
#include "support/PlacementTable.h"
#include "support/TestWindow.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> Owned<Reply> Own(Reply *reply) {
    return Owned<Reply>(reply, &std::free);
}

// What the X server holds, read through the test's own connection.
class XServer {
public:
    XServer() : connection_(xcb_connect(nullptr, nullptr), &xcb_disconnect) {
        if (xcb_connection_has_error(connection_.get()))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    }
    bool IsOpen() const { return root_ != XCB_WINDOW_NONE; }

    // A window manager is running when the root names a window that names itself the same
    // way (EWMH's check, which a window manager gone leaves no live window behind for).
    bool WindowManagerRunning() const {
        const xcb_atom_t check = Atom("_NET_SUPPORTING_WM_CHECK");
        const xcb_window_t named = WindowProperty(root_, check);
        return named != XCB_WINDOW_NONE && WindowProperty(named, check) == named;
    }

    // The top-level window that holds `client` (its frame under a window manager, the window
    // itself without one): its outer rectangle and whether it is on screen.
    struct Frame {
        xcb_window_t window = XCB_WINDOW_NONE;
        QRect outer;
        bool viewable = false;
    };
    Frame FrameOf(xcb_window_t client) const {
        xcb_connection_t *c = connection_.get();
        xcb_window_t top = client;
        for (;;) {
            auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
            if (!tree)
                return {};
            if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
                break;
            top = tree->parent;
        }
        auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
        auto attributes =
            Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, top), nullptr));
        if (!geometry || !attributes)
            return {};
        const int border = geometry->border_width;
        return {top,
                QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                      geometry->height + 2 * border),
                attributes->map_state == XCB_MAP_STATE_VIEWABLE};
    }

    // From now on the server reports every top-level window made, sized, mapped and unmapped.
    void WatchTopLevels() {
        xcb_connection_t *c = connection_.get();
        const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
        // A round trip: what happened before is in the queue by now.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        Drain();
        history_.clear();
    }

    // Every size `window` had while it was mapped, in the order the server reported them.
    QList<QSize> SizesWhileMapped(xcb_window_t window) {
        Drain();
        QList<QSize> sizes;
        QSize size;
        bool mapped = false;
        for (const Change &change : history_) {
            if (change.window != window)
                continue;
            if (change.size.isValid())
                size = change.size;
            if (change.mapped.has_value())
                mapped = *change.mapped;
            if (mapped)
                sizes << size;
        }
        return sizes;
    }

    // Asks the window manager, through the Motif hints of `client`, for a frame of the given
    // decorations (Motif's bits: 2 border, 8 title bar, 1 all).
    void SetDecorations(xcb_window_t client, quint32 decorations) {
        xcb_connection_t *c = connection_.get();
        const xcb_atom_t hints = Atom("_MOTIF_WM_HINTS");
        const quint32 value[5] = {2 /* decorations given */, 0, decorations, 0, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, client, hints, hints, 32, 5, value);
        xcb_flush(c);
    }

    // _NET_FRAME_EXTENTS of a client window: left, right, top, bottom.
    QMargins FrameExtents(xcb_window_t client) const {
        xcb_connection_t *c = connection_.get();
        auto reply = Own(xcb_get_property_reply(
            c, xcb_get_property(c, 0, client, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
            nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
            return {};
        const auto *extents = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
    }

private:
    xcb_atom_t Atom(const char *name) const {
        xcb_connection_t *c = connection_.get();
        auto reply =
            Own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    xcb_window_t WindowProperty(xcb_window_t window, xcb_atom_t property) const {
        xcb_connection_t *c = connection_.get();
        auto reply = Own(xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
            return XCB_WINDOW_NONE;
        return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    }

    // One report of the server on a top-level window: its new outer size, or whether it is
    // mapped now.
    struct Change {
        xcb_window_t window;
        QSize size;
        std::optional<bool> mapped;
    };

    void Drain() {
        while (auto event = Own(xcb_poll_for_event(connection_.get()))) {
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto *made = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
                history_.append({made->window,
                                 QSize(made->width + 2 * made->border_width,
                                       made->height + 2 * made->border_width),
                                 std::nullopt});
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto *sized = reinterpret_cast<xcb_configure_notify_event_t *>(event.get());
                history_.append({sized->window,
                                 QSize(sized->width + 2 * sized->border_width,
                                       sized->height + 2 * sized->border_width),
                                 std::nullopt});
                break;
            }
            case XCB_MAP_NOTIFY:
                history_.append(
                    {reinterpret_cast<xcb_map_notify_event_t *>(event.get())->window, {}, true});
                break;
            case XCB_UNMAP_NOTIFY:
                history_.append(
                    {reinterpret_cast<xcb_unmap_notify_event_t *>(event.get())->window, {}, false});
                break;
            }
        }
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    QList<Change> history_;
};

// The real main window over a fresh program directory, with the X id of its client window.
struct Window : TestWindow {
    xcb_window_t Id() const { return xcb_window_t(window->winId()); }
};

} // namespace

class LayoutWindowManagerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void declaredSizeIsTheOuterSizeFromTheFirstShowing();
    void panelTogglesBetweenOuterWidths();
    void panelOpenedBeforeTheFirstShowing();
    void newFrameKeepsTheOuterSize();
    void sizesAreOuterSizes_data();
    void sizesAreOuterSizes();
    void screenShowsTheWindowInItsFrame();

private:
    // Waits until the window is shown and framed at `outer`, in Qt's account and on the
    // server alike.
    bool Settled(const Window &w, QSize outer);
    // Shows the window and waits until it is settled at `outer`, which is the only size its
    // frame may have had on screen.
    bool ShowAt(Window &w, QSize outer = QSize(548, 458));

    XServer server_;
    QProcess openbox_;
};

void LayoutWindowManagerTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under scripts/test-env)");
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        QSKIP("openbox is not installed");
    QVERIFY(server_.IsOpen());
    QVERIFY2(!server_.WindowManagerRunning(), "another window manager runs on this display");
    openbox_.setProcessChannelMode(QProcess::ForwardedChannels);
    openbox_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(openbox_.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(server_.WindowManagerRunning(), 10000);
}

void LayoutWindowManagerTest::cleanupTestCase() {
    if (openbox_.state() == QProcess::NotRunning)
        return;
    openbox_.terminate();
    if (!openbox_.waitForFinished(5000))
        openbox_.kill();
    openbox_.waitForFinished(5000);
    // The tests after this one expect a display without a window manager.
    QVERIFY(!server_.WindowManagerRunning());
}

bool LayoutWindowManagerTest::Settled(const Window &w, QSize outer) {
    const auto settled = [&] {
        const XServer::Frame frame = server_.FrameOf(w.Id());
        return frame.viewable && frame.outer.size() == outer && w.Outer() == outer &&
               w.window->geometry() == frame.outer - server_.FrameExtents(w.Id());
    };
    if (!QTest::qWaitFor(settled, 5000)) {
        const XServer::Frame frame = server_.FrameOf(w.Id());
        qWarning() << "wanted outer" << outer << "server frame" << frame.outer << frame.viewable
                   << "extents" << server_.FrameExtents(w.Id()) << "Qt outer"
                   << w.window->frameGeometry() << "client" << w.window->geometry();
        return false;
    }
    return true;
}

bool LayoutWindowManagerTest::ShowAt(Window &w, QSize outer) {
    server_.WatchTopLevels();
    w.window->show();
    if (!Settled(w, outer))
        return false;
    // Time passes on purpose: a late change of size would show up by then.
    QTest::qWait(100);
    const XServer::Frame frame = server_.FrameOf(w.Id());
    const QList<QSize> shown = server_.SizesWhileMapped(frame.window);
    if (shown.isEmpty() || shown.count(outer) != shown.size()) {
        qWarning() << "the frame was on screen at" << shown;
        return false;
    }
    return true;
}

void LayoutWindowManagerTest::declaredSizeIsTheOuterSizeFromTheFirstShowing() {
    Window w;
    QVERIFY(ShowAt(w));
    // The window manager did frame it: the client area is smaller by the frame.
    const QMargins extents = server_.FrameExtents(w.Id());
    QVERIFY(extents.top() > 0);
    QVERIFY(server_.FrameOf(w.Id()).window != w.Id());
    QCOMPARE(w.window->size(),
             QSize(548 - extents.left() - extents.right(), 458 - extents.top() - extents.bottom()));
    VerifyPlacement(*w.window, false);
}

void LayoutWindowManagerTest::panelTogglesBetweenOuterWidths() {
    Window w;
    QVERIFY(ShowAt(w));
    w.ToggleExtraPanel();
    QCOMPARE(w.Outer(), QSize(633, 458));
    QVERIFY(Settled(w, QSize(633, 458)));
    VerifyPlacement(*w.window, true);
    w.ToggleExtraPanel();
    QCOMPARE(w.Outer(), QSize(548, 458));
    QVERIFY(Settled(w, QSize(548, 458)));
    VerifyPlacement(*w.window, false);
    QVERIFY(w.dialogs.boxes.isEmpty());
}

// Before the window is framed its size stands for its outer size, the panel's width included.
void LayoutWindowManagerTest::panelOpenedBeforeTheFirstShowing() {
    Window w;
    w.window->findChild<QPushButton *>(QStringLiteral("按钮2"))->click();
    QCOMPARE(w.Outer(), QSize(633, 458));
    QVERIFY(ShowAt(w, QSize(633, 458)));
    VerifyPlacement(*w.window, true);
    w.ToggleExtraPanel();
    QVERIFY(Settled(w, QSize(548, 458)));
    VerifyPlacement(*w.window, false);
}

// The frame changes while the window is on screen: the client area gives way, the outer size
// stays.
void LayoutWindowManagerTest::newFrameKeepsTheOuterSize() {
    Window w;
    QVERIFY(ShowAt(w));
    const QMargins titled = server_.FrameExtents(w.Id());
    server_.SetDecorations(w.Id(), 2);
    QTRY_VERIFY(server_.FrameExtents(w.Id()) != titled);
    const QMargins bordered = server_.FrameExtents(w.Id());
    QVERIFY(!bordered.isNull());
    QVERIFY(Settled(w, QSize(548, 458)));
    QCOMPARE(w.window->size(), QSize(548 - bordered.left() - bordered.right(),
                                     458 - bordered.top() - bordered.bottom()));
    VerifyPlacement(*w.window, false);

    server_.SetDecorations(w.Id(), 1);
    QTRY_COMPARE(server_.FrameExtents(w.Id()), titled);
    QVERIFY(Settled(w, QSize(548, 458)));
    QCOMPARE(w.window->size(),
             QSize(548 - titled.left() - titled.right(), 458 - titled.top() - titled.bottom()));
    VerifyPlacement(*w.window, false);
}

void LayoutWindowManagerTest::sizesAreOuterSizes_data() {
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("outer");
    QTest::newRow("550 wide, narrow") << false << QSize(550, 458) << QSize(550, 458);
    QTest::newRow("551 wide, wide") << false << QSize(551, 458) << QSize(551, 458);
    QTest::newRow("panel open, narrow") << true << QSize(500, 300) << QSize(500, 300);
    QTest::newRow("below the minimum") << false << QSize(300, 100) << QSize(450, 220);
    QTest::newRow("below the minimum, panel open") << true << QSize(300, 100) << QSize(450, 220);
}

void LayoutWindowManagerTest::sizesAreOuterSizes() {
    QFETCH(bool, expanded);
    QFETCH(QSize, requested);
    QFETCH(QSize, outer);
    Window w;
    QVERIFY(ShowAt(w));
    if (expanded) {
        w.ToggleExtraPanel();
        QVERIFY(Settled(w, QSize(633, 458)));
    }
    w.ResizeOuter(requested.width(), requested.height());
    QCOMPARE(w.Outer(), outer);
    QVERIFY(Settled(w, outer));
    VerifyPlacement(*w.window, expanded);
}

// The screen shows the window drawn inside the frame the server holds; the picture of the
// whole screen is left in the test's folder of the build tree for a look.
void LayoutWindowManagerTest::screenShowsTheWindowInItsFrame() {
    Window w;
    QVERIFY(ShowAt(w));
    w.window->findChild<QPlainTextEdit *>(QStringLiteral("文本"))->clearFocus();
    QScreen *screen = w.window->screen();
    const auto clientOnScreen = [&] {
        const QRect client = w.window->geometry();
        return screen->grabWindow(0, client.x(), client.y(), client.width(), client.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto windowDraws = [&] {
        return w.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QTRY_VERIFY(clientOnScreen() == windowDraws());
    const QImage whole = screen->grabWindow(0).toImage();
    QVERIFY(whole.save(QCoreApplication::applicationDirPath() +
                       QStringLiteral("/main-window-openbox.png")));
}

QTEST_MAIN(LayoutWindowManagerTest)
#include "test_layout_wm.moc"
