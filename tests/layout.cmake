# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_layout test_layout.cpp)
# The screenshots once more on the test wrapper's X server (offscreen where none answers),
# alone, so no other test's window stands in front; the images stay in build/tests/.
add_test(NAME test_layout_screen COMMAND test_layout
         screenshotsAtTheDeclaredSizeAndWithThePanelOpen)
set_tests_properties(test_layout_screen PROPERTIES RUN_SERIAL TRUE TIMEOUT 120
    ENVIRONMENT "LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=xcb\\;offscreen")
