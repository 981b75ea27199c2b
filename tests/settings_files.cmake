# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_settings_files test_settings_files.cpp test_settings_files/SettingsFilesTest.h
               test_settings_files/code_page.cpp test_settings_files/ini_reading.cpp
               test_settings_files/ini_writing.cpp test_settings_files/program_folders.cpp)
