# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_main_window test_main_window.cpp)
