// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_settings_window/SettingsWindowTest.h"

void SettingsWindowTest::init() {
    CurrentSkin().clear();
    SkinEngine::ApplySkin({});
}

QTEST_MAIN(SettingsWindowTest)
