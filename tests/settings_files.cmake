# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_settings_files test_settings_files.cpp)
