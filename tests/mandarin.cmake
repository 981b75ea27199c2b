# SPDX-License-Identifier: GPL-3.0-or-later
# The test programs find the reading table beside them, as the program and tovik-reading do.
add_custom_target(test-reading-table ALL
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${CMAKE_BINARY_DIR}/mandarin-readings.bin
            ${CMAKE_CURRENT_BINARY_DIR}/mandarin-readings.bin
    DEPENDS mandarin-readings)
tovik_add_test(test_mandarin_accuracy test_mandarin_accuracy.cpp TIMEOUT 600)
tovik_add_test(test_mandarin_front_end test_mandarin_front_end.cpp)
target_link_libraries(test_mandarin_front_end PRIVATE PkgConfig::SNDFILE)
add_dependencies(test_mandarin_front_end tovik-reading)
