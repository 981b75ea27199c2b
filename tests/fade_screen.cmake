# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_fade_screen test_fade_screen.cpp SCREEN)
# Reads the window's opacity from the X server through a connection of its own.
target_link_libraries(test_fade_screen PRIVATE PkgConfig::XCB)
