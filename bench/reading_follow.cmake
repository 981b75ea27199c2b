# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(bench_reading_follow bench_reading_follow.cpp)
target_link_libraries(bench_reading_follow PRIVATE toviktestsupport)
