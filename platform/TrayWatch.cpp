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
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = static_cast<const xcb_client_message_event_t *>(message);
        if (client->type == manager_ && client->format == 32 &&
            client->data.data32[1] == selection_)
            appeared_();
        return false; // Qt's own tray code reads it too
    }

private:
    // The announcement goes to clients that listen for structure changes on the root; the
    // mask is added to what Qt already listens for there, never put in its place.
    static void ListenOnRoot(xcb_connection_t *connection, int screenNumber) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem == 0)
            return;
        const xcb_window_t root = screens.data->root;
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root),
                                            nullptr),
            &std::free);
        if (!attributes)
            return;
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

    xcb_atom_t manager_;
    xcb_atom_t selection_;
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
