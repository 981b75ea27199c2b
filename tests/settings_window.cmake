# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_settings_window test_settings_window.cpp)
