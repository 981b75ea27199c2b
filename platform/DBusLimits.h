// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDBusConnection;

// libdbus stops reading from a connection while the messages it holds exceed its limit (63 MB
// by default), and Qt 6.4 turns reading back on from a thread that may not: after one large
// message the connection never hears the bus again. Giving the connection room for two of the
// largest messages the protocol allows keeps it from reaching that limit.
void AllowLargeMessages(const QDBusConnection &bus);
