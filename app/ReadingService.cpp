// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReadingService.h"

#include "app/MainWindow.h"
#include "platform/DBusLimits.h"
#include "speech/ReadAloud.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QScopedValueRollback>

namespace {

bool ExceedsBytes(const QString &text, qint64 limit) {
    // A UTF-16 unit is at most three bytes of UTF-8: most texts need no conversion to tell.
    if (text.size() * 3 <= limit)
        return false;
    return text.toUtf8().size() > limit;
}

} // namespace

ReadingService::ReadingService(MainWindow &window) : QObject(&window), window_(window) {}

bool ReadingService::Publish() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    AllowLargeMessages(bus);
    // The object first: a caller who sees the name must find the object behind it. Calls are
    // answered on the bus's own thread, so the other order leaves a moment in which they meet
    // "no such object".
    const QString path = QString::fromLatin1(ObjectPath);
    if (!bus.registerObject(path, this,
                            QDBusConnection::ExportScriptableSlots |
                                QDBusConnection::ExportScriptableProperties))
        return false;
    const auto reply = bus.interface()->registerService(
        QString::fromLatin1(ServiceName), QDBusConnectionInterface::QueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceQueued)
        return false;
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return true;
    bus.unregisterObject(path);
    return false;
}

QString ReadingService::State() const {
    return ReadingStateName(window_.Reading());
}

// Each request is answered at once and carried out from the event loop: a message box it may
// show must not keep the caller waiting for its reply.
void ReadingService::ReadText(const QString &text) {
    if (calledFromDBus() && ExceedsBytes(text, MaximumTextBytes)) {
        sendErrorReply(QStringLiteral("org.example.tovik.Error.TextTooLarge"),
                       QStringLiteral("文字超过 100 MB，未朗读。"));
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, text] { ReadOutsideText(text); }, Qt::QueuedConnection);
}

void ReadingService::ReadSelection() {
    // X11 has a selection of its own; elsewhere the clipboard stands in for it.
    ReadClipboardLater(QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection
                                                                         : QClipboard::Clipboard);
}

void ReadingService::ReadClipboard() {
    ReadClipboardLater(QClipboard::Clipboard);
}

void ReadingService::PauseOrResume() {
    Later(&OnPauseKeyPressed);
}

void ReadingService::Stop() {
    Later(&OnStopKeyPressed);
}

void ReadingService::Activate() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (window_.isMinimized())
                window_.showNormal();
            window_.show();
            window_.raise();
            window_.activateWindow();
        },
        Qt::QueuedConnection);
}

void ReadingService::ReadOutsideText(const QString &text) {
    // The box is modal, and requests go on being answered while it is open.
    if (text.isEmpty()) {
        if (tellingNothingToRead_)
            return;
        const QScopedValueRollback telling(tellingNothingToRead_, true);
        OnOutsideTextRequested(window_.Reading(), window_.Speech(), text);
        return;
    }
    OnOutsideTextRequested(window_.Reading(), window_.Speech(), text);
}

void ReadingService::ReadClipboardLater(QClipboard::Mode mode) {
    QMetaObject::invokeMethod(
        this, [this, mode] { ReadOutsideText(QGuiApplication::clipboard()->text(mode)); },
        Qt::QueuedConnection);
}

void ReadingService::Later(void (*handler)(const ReadingControls &, SpeechSynth &)) {
    QMetaObject::invokeMethod(
        this, [this, handler] { handler(window_.Reading(), window_.Speech()); },
        Qt::QueuedConnection);
}
