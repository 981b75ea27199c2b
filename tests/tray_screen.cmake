# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_tray_screen test_tray_screen.cpp SCREEN)
