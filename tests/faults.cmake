# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_faults test_faults.cpp test_faults/FaultsTest.h
               test_faults/ended_from_outside.cpp test_faults/imports.cpp
               test_faults/program_folder.cpp test_faults/sound_output.cpp SOUND TIMEOUT 900)
# One of them runs a copy of the program itself, alone in a folder of its own.
target_compile_definitions(test_faults PRIVATE TOVIK_PROGRAM="$<TARGET_FILE:tovik>")
add_dependencies(test_faults tovik)
# Another runs tovik-reading beside a reading table of its own.
target_compile_definitions(test_faults PRIVATE TOVIK_READING_TOOL="$<TARGET_FILE:tovik-reading>")
add_dependencies(test_faults tovik-reading test-reading-table)
