# SPDX-License-Identifier: GPL-3.0-or-later
# Beside the benchmark, as the reading table is beside the program.
add_custom_target(bench-reading-table ALL
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${CMAKE_BINARY_DIR}/mandarin-readings.bin
            ${CMAKE_CURRENT_BINARY_DIR}/mandarin-readings.bin
    DEPENDS mandarin-readings)
add_executable(bench_mandarin bench_mandarin.cpp)
target_link_libraries(bench_mandarin PRIVATE toviktestsupport)
target_compile_definitions(bench_mandarin PRIVATE
                           TOVIK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
