# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_faults test_faults.cpp SOUND TIMEOUT 900)
