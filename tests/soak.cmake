# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_soak test_soak.cpp SOUND TIMEOUT 900)
