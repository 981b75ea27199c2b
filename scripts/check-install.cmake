# Installs the build into a scratch prefix and checks that the program, its encounter/
# folder, the desktop entry and the icons land where a desktop finds them.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check-install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()
set(expected lib/tovik/tovik bin/tovik share/applications/tovik.desktop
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
file(READ "${PREFIX}/share/applications/tovik.desktop" entry)
foreach(line "Name[zh_CN]=Tovik朗读助手" "Exec=tovik" "Icon=tovik" "Type=Application")
    string(FIND "${entry}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "desktop entry lacks ${line}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "install layout complete")
