# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(bench_text bench_text.cpp)
target_link_libraries(bench_text PRIVATE toviktestsupport)
