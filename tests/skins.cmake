# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_skins test_skins.cpp test_skins/SkinsTest.h test_skins/attaching.cpp
               test_skins/catalogue.cpp test_skins/readability.cpp SCREEN)
