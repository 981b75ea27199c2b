# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: built from the install rules, checked for its files and dependencies,
# and by lintian. Timings and sanitizers say nothing here, so only the plain build runs it.
find_program(LINTIAN lintian)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(LINTIAN AND DPKG_SHLIBDEPS AND NOT TOVIK_SANITIZE)
    add_test(NAME package_check
             COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-package ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
    # cpack installs into its own folder but writes the build tree's install manifest.
    set_tests_properties(package_check PROPERTIES RESOURCE_LOCK install_manifest TIMEOUT 300)
elseif(NOT TOVIK_SANITIZE)
    message(STATUS "lintian or dpkg-dev not found: package_check left out (make test installs them)")
endif()
