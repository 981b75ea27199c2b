// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DBusLimits.h"

#include <QDBusConnection>

#include <dlfcn.h>

void AllowLargeMessages(const QDBusConnection &bus) {
    // libdbus's own function, which Qt's D-Bus module is linked with; looked up rather than
    // linked, since Qt keeps libdbus to itself (no headers of it are installed with Qt).
    using SetMaxReceivedSize = void (*)(void *connection, long size);
    constexpr long LargestMessage = 128L * 1024 * 1024;
    if (!bus.isConnected())
        return;
    if (auto set = reinterpret_cast<SetMaxReceivedSize>(
            dlsym(RTLD_DEFAULT, "dbus_connection_set_max_received_size")))
        set(bus.internalPointer(), 2 * LargestMessage + 1024 * 1024);
}
