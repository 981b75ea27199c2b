# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, from the install rules: `make package` builds tovik_<version>_amd64.deb.
# Installed system-wide, the program's folder is not writable, so settings and the text backup
# go to the per-user folder; nothing has to be set up after installing.

# What Debian wants beside the programs: the copyright file, the changelog and a manual page
# for each program, those two compressed.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tovik)
set(TOVIK_COMPRESSED_DOCS)
foreach(document changelog tovik.1 tovik-reading.1)
    set(compressed ${CMAKE_BINARY_DIR}/packaging/${document}.gz)
    add_custom_command(
        OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
        COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/${document} > ${compressed}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${document})
    list(APPEND TOVIK_COMPRESSED_DOCS ${compressed})
endforeach()
add_custom_target(package-docs ALL DEPENDS ${TOVIK_COMPRESSED_DOCS})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tovik)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tovik.1.gz ${CMAKE_BINARY_DIR}/packaging/tovik-reading.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# cpack installs what the programs need, built beforehand by `make package`, not every test.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovik)
set(CPACK_PACKAGE_VENDOR Tovik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tovik <packages@tovik.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tovik.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese reading assistant that reads texts aloud")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tovik朗读助手 reads a typed, pasted or imported text aloud with eSpeak NG
voices (Mandarin, Cantonese and every other installed language), or renders
it to a WAV file. Mandarin words are read by their dictionary reading.
The interface is in Chinese.")
# The libraries the programs link, found by dpkg-shlibdeps; and what they read at run time:
# the voices, the Chinese font, ALSA's way to PulseAudio and PipeWire, Qt's Chinese texts and
# its platform plugins. The Mandarin reading table is part of the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "espeak-ng-data, fonts-wqy-microhei, libasound2-plugins, qt6-translations-l10n, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
