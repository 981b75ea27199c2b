# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_tray_bus test_tray_bus.cpp SCREEN)
