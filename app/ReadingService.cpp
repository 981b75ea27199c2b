// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReadingService.h"

#include "app/MainWindow.h"
#include "platform/DBusLimits.h"
#include "reading/ReadAloud.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QVariantMap>

namespace {

bool ExceedsBytes(const QString &text, qint64 limit) {
    // A UTF-16 unit is at most three bytes of UTF-8: most texts need no conversion to tell.
    if (text.size() * 3 <= limit)
        return false;
    return text.toUtf8().size() > limit;
}

} // namespace

ReadingService::ReadingService(MainWindow &window)
    : QObject(nullptr), window_(&window), state_(window.Session().Current()) {
    connect(&window.Session(), &ReadingSession::StateChanged, this,
            &ReadingService::OnStateChanged);
}

bool ReadingService::Publish() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    AllowLargeMessages(bus);
    // The object first: a caller who sees the name must find the object behind it.
    const QString path = QString::fromLatin1(ObjectPath);
    if (!bus.registerObject(path, this,
                            QDBusConnection::ExportScriptableSlots |
                                QDBusConnection::ExportScriptableProperties))
        return false;
    published_ = true;
    const auto reply = bus.interface()->registerService(
        QString::fromLatin1(ServiceName), QDBusConnectionInterface::QueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return true;
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceQueued)
        Withdraw();
    return false;
}

void ReadingService::Withdraw() {
    if (!std::exchange(published_, false))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(QString::fromLatin1(ObjectPath));
    if (bus.interface())
        bus.interface()->unregisterService(QString::fromLatin1(ServiceName));
}

QString ReadingService::State() const {
    return ReadingSession::Name(state_);
}

void ReadingService::OnStateChanged(ReadingSession::State state) {
    state_ = state;
    if (!published_)
        return;
    QDBusMessage changed = QDBusMessage::createSignal(
        QString::fromLatin1(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    changed << QString::fromLatin1(InterfaceName)
            << QVariantMap{{QStringLiteral("State"), ReadingSession::Name(state)}} << QStringList();
    QDBusConnection::sessionBus().send(changed);
}

// Each request is answered at once and carried out on the window's thread: a message box it
// may show must not keep the caller waiting for its reply.
void ReadingService::ReadText(const QString &text) {
    if (calledFromDBus() && ExceedsBytes(text, MaximumTextBytes)) {
        sendErrorReply(QStringLiteral("org.example.tovik.Error.TextTooLarge"),
                       QStringLiteral("文字超过 100 MB，未朗读。"));
        return;
    }
    OnWindow([this, text](MainWindow &window) { ReadOutsideText(window, text); });
}

void ReadingService::ReadSelection() {
    ReadClipboardLater(true);
}

void ReadingService::ReadClipboard() {
    ReadClipboardLater(false);
}

void ReadingService::PauseOrResume() {
    OnWindow([](MainWindow &window) { OnPauseKeyPressed(window.Reading(), window.Speech()); });
}

void ReadingService::Stop() {
    OnWindow([](MainWindow &window) { OnStopKeyPressed(window.Reading(), window.Speech()); });
}

void ReadingService::Activate() {
    OnWindow([](MainWindow &window) {
        if (window.isMinimized())
            window.showNormal();
        window.show();
        window.raise();
        window.activateWindow();
    });
}

void ReadingService::OnWindow(std::function<void(MainWindow &)> work) {
    // The application object lives as long as the window's thread runs; the window may be
    // gone by the time the work comes up.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [window = window_, work = std::move(work)] {
            if (window)
                work(*window);
        },
        Qt::QueuedConnection);
}

void ReadingService::ReadClipboardLater(bool selection) {
    OnWindow([this, selection](MainWindow &window) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        // X11 has a selection of its own; elsewhere the clipboard stands in for it.
        const QClipboard::Mode mode = selection && clipboard->supportsSelection()
                                          ? QClipboard::Selection
                                          : QClipboard::Clipboard;
        ReadOutsideText(window, clipboard->text(mode));
    });
}

void ReadingService::ReadOutsideText(MainWindow &window, const QString &text) {
    // The box is modal, and requests go on being carried out while it is open.
    if (text.isEmpty() && tellingNothingToRead_)
        return;
    const QScopedValueRollback telling(tellingNothingToRead_,
                                       tellingNothingToRead_ || text.isEmpty());
    OnOutsideTextRequested(window.Reading(), window.Speech(), text);
}
