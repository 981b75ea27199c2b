// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowFrame.h"

#include "platform/XcbReplies.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace WindowFrame {
namespace {

// A window manager answers at once; one that does not must not hold up the first showing.
constexpr int AnswerWaitMilliseconds = 100;

template <typename Condition> bool WaitFor(Condition condition) {
    QElapsedTimer waited;
    waited.start();
    do {
        if (condition())
            return true;
        QThread::msleep(1);
    } while (waited.elapsed() < AnswerWaitMilliseconds);
    return false;
}

using Xcb::Atom;
using Xcb::Own;

// The 32-bit values of a property, empty when it is missing or of another type.
QList<quint32> Values(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property,
                      xcb_atom_t type) {
    auto reply = Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return QList<quint32>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// A window manager runs when the root names a window that names itself the same way; a
// window manager gone may leave the root's list of what it offered behind.
bool WindowManagerOffers(xcb_connection_t *c, xcb_window_t root, xcb_atom_t request) {
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const QList<quint32> named = Values(c, root, check, XCB_ATOM_WINDOW);
    if (named.size() != 1 || Values(c, named[0], check, XCB_ATOM_WINDOW) != named)
        return false;
    return Values(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM).contains(request);
}

std::optional<QMargins> Extents(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property) {
    const QList<quint32> extents = Values(c, window, property, XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

// Sees the events of Qt's X connection before Qt handles them.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget *window, xcb_atom_t extents, std::function<void()> changed)
        : QObject(window), window_(window), extents_(extents), changed_(std::move(changed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        if (notify->atom == extents_ && window_->internalWinId() == notify->window)
            QMetaObject::invokeMethod(this, &FrameWatch::TakeIn, Qt::QueuedConnection);
        return false;
    }

private:
    // Qt reads the frame anew when the window moves; a frame that changes without moving the
    // window is taken in by telling the window it stands where it stands.
    void TakeIn() {
        if (QWindow *handle = window_->windowHandle()) {
            QMoveEvent still(handle->position(), handle->position());
            QCoreApplication::sendEvent(handle, &still);
        }
        changed_();
    }

    QWidget *window_;
    xcb_atom_t extents_;
    std::function<void()> changed_;
};

} // namespace

QMargins Ahead(QWidget *window) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return {};
    const auto id = xcb_window_t(window->winId());
    auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!tree || !WindowManagerOffers(c, tree->root, request))
        return {};

    xcb_client_message_event_t question{};
    question.response_type = XCB_CLIENT_MESSAGE;
    question.format = 32;
    question.window = id;
    question.type = request;
    xcb_send_event(c, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&question));
    xcb_flush(c);
    // The answer is a property on the window; Qt reads the events on its connection, so it
    // is looked for rather than waited for.
    const xcb_atom_t answer = Atom(c, "_NET_FRAME_EXTENTS");
    std::optional<QMargins> extents;
    WaitFor([&] { return (extents = Extents(c, id, answer)).has_value(); });
    return extents.value_or(QMargins());
}

bool IsFramed(QWidget *window) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c || !window->internalWinId())
        return false;
    auto tree = Own(
        xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window->internalWinId())), nullptr));
    return tree && tree->parent != tree->root;
}

void AwaitSize(QWidget *window) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const auto id = xcb_window_t(window->winId());
    // In the server's pixels.
    const QSize wanted = (QSizeF(window->size()) * window->devicePixelRatioF()).toSize();
    WaitFor([&] {
        auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
        return !geometry || QSize(geometry->width, geometry->height) == wanted;
    });
}

void Watch(QWidget *window, std::function<void()> changed) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    new FrameWatch(window, Atom(x11->connection(), "_NET_FRAME_EXTENTS"), std::move(changed));
}

} // namespace WindowFrame
