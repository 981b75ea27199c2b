#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The CD drive's tray, moved through the Linux CD-ROM ioctls on the first drive that
// answers. Tests install a driver that records the requests instead.
namespace CdTray {

enum class Action { Eject, Close };

// /dev/cdrom (the udev link to the first drive), then /dev/sr0 for systems without it.
QStringList DefaultDevices();

// Asks the drive to move its tray and returns at once: the mechanics take a second or
// more, and the window must not freeze meanwhile. Nothing is reported.
void Request(Action action);

// Tries the devices in turn and returns whether one of them moved its tray; blocks
// until the tray has moved. A path that is missing or no CD drive only fails.
bool Move(Action action, const QStringList &devices);

using Driver = std::function<void(Action action)>;
// Replaces the real drive (tests); an empty driver restores it.
void SetDriver(Driver driver);

} // namespace CdTray
