# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the shared libraries a program was linked with (its ELF NEEDED entries) against
# names it must not need: the reading table's converter and tovik-reading need Qt Core, not
# the windows, the sound or the rest of the program.
#   cmake -DPROGRAM=... -DFORBIDDEN=<regex> [-DREQUIRED=<regex>] -P check-links.cmake
find_program(READELF readelf REQUIRED)
execute_process(COMMAND "${READELF}" --dynamic "${PROGRAM}" RESULT_VARIABLE result
                OUTPUT_VARIABLE dynamic ERROR_VARIABLE dynamic)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${PROGRAM} (${result}):\n${dynamic}")
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" entries "${dynamic}")
set(needed)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "Shared library: \\[([^]]+)\\]" "\\1" library "${entry}")
    list(APPEND needed "${library}")
endforeach()
if(NOT needed)
    message(FATAL_ERROR "${PROGRAM} names no shared library at all:\n${dynamic}")
endif()
foreach(library IN LISTS needed)
    if(library MATCHES "${FORBIDDEN}")
        message(FATAL_ERROR "${PROGRAM} needs ${library} (all it needs: ${needed})")
    endif()
endforeach()
if(DEFINED REQUIRED AND NOT needed MATCHES "${REQUIRED}")
    message(FATAL_ERROR "${PROGRAM} does not need ${REQUIRED}: ${needed}")
endif()
message(STATUS "${PROGRAM}: ${needed}")
