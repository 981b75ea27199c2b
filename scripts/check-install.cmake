# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that the program, its encounter/
# folder, the reading tool and its table, the render helper, the desktop entry, the metainfo file and the icons
# land where a desktop finds them.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DVERSION=<project version> -P check-install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()
set(expected lib/tovik/tovik bin/tovik lib/tovik/tovik-reading bin/tovik-reading
    lib/tovik/tovik-render
    lib/tovik/mandarin-readings.bin share/applications/tovik.desktop
    share/metainfo/org.example.tovik.metainfo.xml
    share/icons/hicolor/16x16/apps/tovik.png share/icons/hicolor/32x32/apps/tovik.png
    share/icons/hicolor/48x48/apps/tovik.png share/icons/hicolor/128x128/apps/tovik.png)
foreach(path IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "missing after install: ${path}")
    endif()
endforeach()
if(NOT IS_DIRECTORY "${PREFIX}/lib/tovik/encounter")
    message(FATAL_ERROR "missing after install: lib/tovik/encounter/")
endif()
# The reading tool, started through its link, finds the table installed beside it.
execute_process(COMMAND "${PREFIX}/bin/tovik-reading" --pinyin "银行" OUTPUT_VARIABLE reading
                RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT reading STREQUAL "yin2hang2\n")
    message(FATAL_ERROR "installed tovik-reading printed '${reading}' (${result})")
endif()
file(READ "${PREFIX}/share/applications/tovik.desktop" entry)
foreach(line "Name[zh_CN]=Tovik朗读助手" "Exec=tovik" "Icon=tovik" "Type=Application"
             "Actions=read-selection;read-clipboard;" "Name=朗读选中的文字"
             "Exec=tovik --read-selection" "Name=朗读剪贴板" "Exec=tovik --read-clipboard")
    string(FIND "${entry}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "desktop entry lacks ${line}")
    endif()
endforeach()
# The software centre's record of the program: its id, the desktop entry it starts, the
# product's names, maker and texts, and a release entry for the version being built.
file(READ "${PREFIX}/share/metainfo/org.example.tovik.metainfo.xml" metainfo)
foreach(text "<id>org.example.tovik</id>"
             "<launchable type=\"desktop-id\">tovik.desktop</launchable>"
             "<name xml:lang=\"zh-CN\">Tovik朗读助手</name>" "<developer_name>Tovik</developer_name>"
             "Tovik朗读助手 主要程序" "Tovik朗读助手 核心程序" "<release version=\"${VERSION}\"")
    string(FIND "${metainfo}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "metainfo lacks ${text}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "install layout complete")
