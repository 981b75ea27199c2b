# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_layout_wm test_layout_wm.cpp SCREEN)
# Reads the frame the window manager gives the window through a connection of its own.
target_link_libraries(test_layout_wm PRIVATE PkgConfig::XCB)
# It runs a window manager on the display the other on-screen tests share, which expect none.
set_tests_properties(test_layout_wm PROPERTIES RUN_SERIAL TRUE)
