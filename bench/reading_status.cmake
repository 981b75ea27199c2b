# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(bench_reading_status bench_reading_status.cpp)
target_link_libraries(bench_reading_status PRIVATE tovikcore)
