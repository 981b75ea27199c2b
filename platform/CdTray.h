// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// The CD drive's tray, moved through the Linux CD-ROM ioctls on the first drive that
// answers.
namespace CdTray {

enum class Action { Eject, Close };

// /dev/cdrom (the udev link to the first drive), then /dev/sr0 for systems without it.
QStringList DefaultDevices();

// Tries the devices in turn and returns whether one of them moved its tray; blocks
// until the tray has moved. A path that is missing or no CD drive only fails.
bool Move(Action action, const QStringList &devices);

} // namespace CdTray

// Moves the CD tray: the machine's drive, or a record of the requests in tests.
class CdDrive {
public:
    virtual ~CdDrive() = default;
    // Asks the drive to move its tray and returns at once: the mechanics take a second or
    // more, and the window must not freeze meanwhile. Nothing is reported.
    virtual void Request(CdTray::Action action) = 0;
};

namespace CdTray {
// The first drive of CdTray::DefaultDevices that answers, moved on a pool thread.
std::unique_ptr<CdDrive> CreateMachineDrive();
} // namespace CdTray
