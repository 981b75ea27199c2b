# SPDX-License-Identifier: GPL-3.0-or-later
# The test programs find the reading table beside them, as the program and tovik-reading do.
add_custom_target(test-reading-table ALL
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${CMAKE_BINARY_DIR}/mandarin-readings.bin
            ${CMAKE_CURRENT_BINARY_DIR}/mandarin-readings.bin
    DEPENDS mandarin-readings)
tovik_add_test(test_mandarin_accuracy test_mandarin_accuracy.cpp TIMEOUT 600)
tovik_add_test(test_mandarin_front_end test_mandarin_front_end.cpp
               test_mandarin_front_end/MandarinFrontEndTest.h test_mandarin_front_end/readings.cpp
               test_mandarin_front_end/saying.cpp test_mandarin_front_end/table_and_tool.cpp
               test_mandarin_front_end/user_list.cpp)
target_link_libraries(test_mandarin_front_end PRIVATE PkgConfig::SNDFILE)
add_dependencies(test_mandarin_front_end tovik-reading)

# The reading table's converter and tovik-reading link the front end alone (tovikpinyin, on Qt
# Core), not the program's library: an edit of a window or of the engine then converts nothing.
# The converter asks eSpeak NG for its readings; tovik-reading has no use for it.
set(program_libraries "libQt6(Gui|Widgets|DBus)|libasound|libsndfile|libfontconfig|libxcb")
add_test(NAME readings_converter_links
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:tovik-readings-build>
                 -DFORBIDDEN=${program_libraries} -DREQUIRED=libQt6Core -P
                 ${CMAKE_SOURCE_DIR}/scripts/check-links.cmake)
add_test(NAME reading_tool_links
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:tovik-reading>
                 "-DFORBIDDEN=${program_libraries}|libespeak" -DREQUIRED=libQt6Core -P
                 ${CMAKE_SOURCE_DIR}/scripts/check-links.cmake)
