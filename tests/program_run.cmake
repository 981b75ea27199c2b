# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_program_run test_program_run.cpp)
