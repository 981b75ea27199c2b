// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CdTray.h"

#include <QFile>
#include <QThreadPool>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace CdTray {
namespace {

// One attempt on one device: it opens the device, sends the eject or close-tray ioctl and closes
// it again. It returns false when the open fails or the ioctl returns non-zero.
bool MoveOn(const QString &device, Action action) {
    // O_NONBLOCK: a drive without a disc (or with its tray out) refuses a blocking open.
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int result = ::ioctl(fd, action == Action::Eject ? CDROMEJECT : CDROMCLOSETRAY, 0);
    ::close(fd);
    return result == 0;
}

} // namespace

QStringList DefaultDevices() {
    return {QStringLiteral("/dev/cdrom"), QStringLiteral("/dev/sr0")};
}

bool Move(Action action, const QStringList &devices) {
    // Stops at the first device whose tray moves; an empty list returns false.
    for (const QString &device : devices) {
        if (MoveOn(device, action))
            return true;
    }
    return false;
}

std::unique_ptr<CdDrive> CreateMachineDrive() {
    class MachineDrive final : public CdDrive {
    public:
        void Request(Action action) override {
            // Move blocks until the tray has moved, so each Request runs it as its own task on the
            // global pool, and its result is dropped.
            QThreadPool::globalInstance()->start([action] { Move(action, DefaultDevices()); });
        }
    };
    return std::make_unique<MachineDrive>();
}

} // namespace CdTray
