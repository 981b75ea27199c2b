# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_settings_window test_settings_window.cpp
               test_settings_window/SettingsWindowTest.h test_settings_window/volume.cpp
               test_settings_window/window_and_skins.cpp)
