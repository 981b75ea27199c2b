# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_text_files test_text_files.cpp test_text_files/TextFilesTest.h
               test_text_files/clear_restore.cpp test_text_files/export.cpp
               test_text_files/import.cpp test_text_files/large_import.cpp)
