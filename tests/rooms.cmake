# SPDX-License-Identifier: GPL-3.0-or-later
# The folders keep to their rooms: the engine and the sound files reach no widget, includes
# point one way between folders, and no file of ours grows past 400 lines. The second test
# plants each fault in a tree of its own, so a check that finds nothing is noticed.
get_target_property(qt_widgets_includes Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
set(qt_widgets_headers)
foreach(folder IN LISTS qt_widgets_includes)
    if(folder MATCHES "/QtWidgets$")
        set(qt_widgets_headers ${folder})
    endif()
endforeach()
if(NOT qt_widgets_headers)
    message(FATAL_ERROR "The Qt Widgets headers' folder is not among ${qt_widgets_includes}")
endif()
add_test(NAME include_rooms COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-includes
                                    ${CMAKE_SOURCE_DIR} ${qt_widgets_headers})
add_test(NAME include_rooms_plants
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-includes --self-test
                 ${qt_widgets_headers})
