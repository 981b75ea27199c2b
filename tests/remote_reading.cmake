# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_remote_reading test_remote_reading.cpp test_remote_reading/RemoteReadingTest.h
               test_remote_reading/commands.cpp test_remote_reading/large_requests.cpp
               test_remote_reading/single_copy.cpp SCREEN SOUND)
# It runs copies of the program itself, each in a program folder of its own.
target_compile_definitions(test_remote_reading PRIVATE TOVIK_PROGRAM="$<TARGET_FILE:tovik>")
add_dependencies(test_remote_reading tovik)
# It asks the X server which window has the focus.
target_link_libraries(test_remote_reading PRIVATE PkgConfig::XCB)
