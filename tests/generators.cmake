# SPDX-License-Identifier: GPL-3.0-or-later
# The sources the build generates, built with CMake's default generator from an empty folder
# (`cmake -S . -B x && cmake --build x` builds the rest as this tree does; make fresh-check
# runs that whole build).
add_test(NAME makefiles_generated_sources
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/makefiles-check -P
                 ${CMAKE_SOURCE_DIR}/scripts/check-generated-sources.cmake)
set_tests_properties(makefiles_generated_sources PROPERTIES TIMEOUT 300)
