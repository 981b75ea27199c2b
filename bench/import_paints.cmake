# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(bench_import_paints bench_import_paints.cpp)
target_link_libraries(bench_import_paints PRIVATE toviktestsupport)
