# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_fade_close test_fade_close.cpp SCREEN)
