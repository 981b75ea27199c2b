# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and has appstreamcli check the installed tree: the
# metainfo file, the desktop entry it launches and the icon, as a software centre reads them.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPPSTREAMCLI=... -P check-metainfo.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()
# --no-net: a URL's reachability is no property of the file, and the tests run offline.
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net --pedantic "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
file(REMOVE_RECURSE "${PREFIX}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree failed (${result}):\n${report}")
endif()
message(STATUS "${report}")
