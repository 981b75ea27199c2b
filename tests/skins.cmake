# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_skins test_skins.cpp SCREEN)
