// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Facilities.h"

// Fills every interface with the machine's own implementation around the given folders; the set is
// returned by value, its unique pointers moving out with it.
Facilities MachineFacilities(const Paths &paths) {
    Facilities facilities(paths);
    facilities.messageBoxes = MessageBoxes::CreateQtBoxes();
    facilities.fileDialogs = FileDialogs::CreateQtDialogs();
    facilities.browser = Browser::CreateDesktopBrowser();
    facilities.cdDrive = CdTray::CreateMachineDrive();
    facilities.mixers = Mixers::CreateAlsaSource();
    facilities.opacity = WindowEffects::CreateSystemOpacity();
    facilities.tray = TrayNotify::CreateDesktopTray();
    facilities.skins = SkinEngine::CreateSkinEngine();
    return facilities;
}
