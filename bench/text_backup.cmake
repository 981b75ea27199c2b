# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(bench_text_backup bench_text_backup.cpp)
target_link_libraries(bench_text_backup PRIVATE benchmark::benchmark tovikcore)
