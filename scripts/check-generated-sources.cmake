# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the sources with CMake's default generator (Unix Makefiles) in an empty folder
# and builds what the build generates there (target generated-sources), then checks it is in
# place. Ninja makes the folder a command writes into, the Makefiles do not: a command that
# forgets its folder fails here, in seconds, not in a full build.
#   cmake -DSOURCE_DIR=... -DSCRATCH=... -P check-generated-sources.cmake
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${SCRATCH}" -G "Unix Makefiles"
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring with Unix Makefiles failed (${result}):\n${said}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${SCRATCH}" --target generated-sources
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "building generated-sources with Unix Makefiles failed (${result}):\n${said}")
endif()
foreach(generated generated/settings/SkinResources.cpp generated/platform/ProgramVersion.h)
    if(NOT EXISTS "${SCRATCH}/${generated}")
        message(FATAL_ERROR "the Makefiles build did not write ${generated}")
    endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
