# SPDX-License-Identifier: GPL-3.0-or-later
# The render helpers beside the benchmark, as they are beside the program.
add_custom_target(bench-render-helper ALL
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:tovik-render>
            ${CMAKE_CURRENT_BINARY_DIR}/tovik-render
    DEPENDS tovik-render)
add_executable(bench_export bench_export.cpp)
target_link_libraries(bench_export PRIVATE tovikcore toviktestsupport)
add_dependencies(bench_export bench-render-helper)
