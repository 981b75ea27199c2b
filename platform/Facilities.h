// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Browser.h"
#include "platform/CdTray.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/Mixer.h"
#include "platform/Paths.h"
#include "platform/SkinEngine.h"
#include "platform/TrayNotify.h"
#include "platform/WindowEffects.h"

#include <memory>

// Everything outside the program that its windows reach: the folders of its files, and one
// interface each for the rest. The program runs on the machine's own (MachineFacilities);
// tests build a set over a folder of their own that records and scripts instead, so nothing
// of it is process-wide.
struct Facilities {
    explicit Facilities(Paths folders) : paths(std::move(folders)) {}

    Paths paths;
    std::unique_ptr<MessageBoxPresenter> messageBoxes;
    std::unique_ptr<FileDialogPresenter> fileDialogs;
    std::unique_ptr<WebBrowser> browser;
    std::unique_ptr<CdDrive> cdDrive;
    std::unique_ptr<MixerSource> mixers;
    std::unique_ptr<WindowOpacity> opacity;
    std::unique_ptr<TrayArea> tray;
    std::unique_ptr<SkinAttacher> skins;
};

// The program's files in `paths`; the desktop's dialogs, the user's browser, the machine's
// drive and mixer, the window system's opacity, the desktop's notification area and the skin
// engine.
Facilities MachineFacilities(const Paths &paths);
