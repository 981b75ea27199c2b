// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_settings_window/SettingsWindowTest.h"

// Supplies main(), running every private slot of SettingsWindowTest as a test.
QTEST_MAIN(SettingsWindowTest)
