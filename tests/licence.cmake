# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, header and script file of ours names its licence in its first lines; a new
# file without the line fails here, and scripts/add-spdx gives it the line.
add_test(NAME spdx_lines COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/add-spdx --check)
