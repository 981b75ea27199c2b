# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_scenario test_scenario.cpp SCREEN SOUND)
