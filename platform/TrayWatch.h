// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QAbstractNativeEventFilter;
class QDBusServiceWatcher;

// Tells when a notification area appears anew (a panel restarted), the way the classic
// "TaskbarCreated" broadcast did. It listens instead of asking: on X11 for the tray
// manager's MANAGER announcement on the root window, on the session bus for the
// StatusNotifierWatcher name being taken. Nothing is polled and nothing blocks.
class TrayWatch : public QObject {
public:
    TrayWatch(std::function<void()> appeared, QObject *parent);
    ~TrayWatch() override;

private:
    std::function<void()> appeared_;
    QAbstractNativeEventFilter *x11_ = nullptr;
    QDBusServiceWatcher *bus_ = nullptr;
};
