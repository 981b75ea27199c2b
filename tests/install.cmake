# SPDX-License-Identifier: GPL-3.0-or-later
add_test(NAME install_layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-check -DVERSION=${PROJECT_VERSION} -P
                 ${CMAKE_SOURCE_DIR}/scripts/check-install.cmake)

# The metainfo file as software centres read it, and its tie to the installed desktop entry
# and icon (validate-tree checks the installed tree as a whole).
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    add_test(NAME metainfo_valid
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                     -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/metainfo-check -DAPPSTREAMCLI=${APPSTREAMCLI}
                     -P ${CMAKE_SOURCE_DIR}/scripts/check-metainfo.cmake)
else()
    message(STATUS "appstreamcli not found: metainfo_valid left out (make test installs it)")
endif()
# Each install writes the build tree's install_manifest.txt.
set_tests_properties(install_layout PROPERTIES RESOURCE_LOCK install_manifest)
if(APPSTREAMCLI)
    set_tests_properties(metainfo_valid PROPERTIES RESOURCE_LOCK install_manifest)
endif()
