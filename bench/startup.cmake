# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(probe_empty_window probe_empty_window.cpp)
target_link_libraries(probe_empty_window PRIVATE Qt6::Widgets)
add_executable(probe_main_window probe_main_window.cpp)
target_link_libraries(probe_main_window PRIVATE tovikcore)
# The probes' session bus is the tests' private one.
add_executable(bench_startup bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE toviktestsupport)
add_executable(probe_text_window probe_text_window.cpp)
target_link_libraries(probe_text_window PRIVATE Qt6::Widgets)
