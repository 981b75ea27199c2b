#pragma once

#include "platform/Browser.h"
#include "platform/CdTray.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/Mixer.h"

#include <memory>

// Everything outside the program that its windows reach, one interface each. The program
// runs on the machine's own (MachineFacilities); tests build a set that records and
// scripts instead, so nothing of it is process-wide.
struct Facilities {
    std::unique_ptr<MessageBoxPresenter> messageBoxes;
    std::unique_ptr<FileDialogPresenter> fileDialogs;
    std::unique_ptr<WebBrowser> browser;
    std::unique_ptr<CdDrive> cdDrive;
    std::unique_ptr<MixerSource> mixers;
};

// The desktop's dialogs, the user's browser, the machine's drive and mixer.
Facilities MachineFacilities();
