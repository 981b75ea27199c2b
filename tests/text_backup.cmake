# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_text_backup test_text_backup.cpp)
