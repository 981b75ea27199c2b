# SPDX-License-Identifier: GPL-3.0-or-later
# It runs the program itself, in a folder of its own, and its command-line client.
add_executable(bench_remote_reading bench_remote_reading.cpp)
target_link_libraries(bench_remote_reading PRIVATE toviktestsupport)
target_compile_definitions(bench_remote_reading PRIVATE TOVIK_PROGRAM="$<TARGET_FILE:tovik>")
add_dependencies(bench_remote_reading tovik)
