# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_sound_export test_sound_export.cpp test_sound_export/SoundExportTest.h
               test_sound_export/formats.cpp test_sound_export/helpers.cpp TIMEOUT 600)
target_link_libraries(test_sound_export PRIVATE PkgConfig::SNDFILE)
add_dependencies(test_sound_export test-render-helper)
