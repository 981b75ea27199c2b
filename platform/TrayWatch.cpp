// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayWatch.h"

#include "platform/XcbReplies.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>

namespace {

// A new tray manager announces itself to every client with a MANAGER message on the root
// window, naming the selection it took (_NET_SYSTEM_TRAY_S<screen>).
class TrayManagerAnnouncements : public QAbstractNativeEventFilter {
public:
    TrayManagerAnnouncements(xcb_connection_t *connection, int screen,
                             std::function<void()> appeared)
        : manager_(Xcb::Atom(connection, "MANAGER")),
          selection_(Xcb::Atom(connection,
                               ("_NET_SYSTEM_TRAY_S" + QByteArray::number(screen)).constData())),
          appeared_(std::move(appeared)) {
        ListenOnRoot(connection, screen);
        // A tray that was there already has docked our icon; its announcement may still be
        // on its way to us and is not news, until that tray has gone (a new one may then get
        // the same window id).
        if (auto owner = Xcb::Own(xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, selection_), nullptr));
            owner && owner->owner != XCB_NONE) {
            knownManager_ = owner->owner;
            AddEventMask(connection, knownManager_, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        }
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
            if (static_cast<const xcb_destroy_notify_event_t *>(message)->window == knownManager_)
                knownManager_ = XCB_NONE;
            return false;
        }
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = static_cast<const xcb_client_message_event_t *>(message);
        if (client->type == manager_ && client->format == 32 &&
            client->data.data32[1] == selection_ && client->data.data32[2] != knownManager_)
            appeared_();
        return false; // Qt's own tray code reads it too
    }

private:
    // The announcement goes to clients that listen for structure changes on the root.
    static void ListenOnRoot(xcb_connection_t *connection, int screenNumber) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem > 0)
            AddEventMask(connection, screens.data->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    }

    // Added to what Qt already listens for on that window (the same connection), never put in
    // its place.
    static void AddEventMask(xcb_connection_t *connection, xcb_window_t window, uint32_t mask) {
        auto attributes = Xcb::Own(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr));
        if (!attributes)
            return;
        const uint32_t combined = attributes->your_event_mask | mask;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &combined);
        xcb_flush(connection);
    }

    xcb_atom_t manager_;
    xcb_atom_t selection_;
    xcb_window_t knownManager_ = XCB_NONE;
    std::function<void()> appeared_;
};

} // namespace

TrayWatch::TrayWatch(std::function<void()> appeared, QObject *parent)
    : QObject(parent), appeared_(std::move(appeared)) {
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t *connection = x11->connection()) {
            // Qt's xcb platform works on the default screen only.
            x11_ = new TrayManagerAnnouncements(connection, 0, [this] { appeared_(); });
            QCoreApplication::instance()->installNativeEventFilter(x11_);
        }
    }
    // Desktops whose tray is reached over D-Bus: the watcher's name being taken is the new
    // tray. Without a session bus the watcher simply never fires.
    bus_ = new QDBusServiceWatcher(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                   QDBusConnection::sessionBus(),
                                   QDBusServiceWatcher::WatchForRegistration, this);
    connect(bus_, &QDBusServiceWatcher::serviceRegistered, this, [this] { appeared_(); });
}

TrayWatch::~TrayWatch() {
    if (x11_) {
        QCoreApplication::instance()->removeNativeEventFilter(x11_);
        delete x11_;
    }
}
