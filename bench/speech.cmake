# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(bench_speech bench_speech.cpp)
target_link_libraries(bench_speech PRIVATE tovikcore toviktestsupport)
