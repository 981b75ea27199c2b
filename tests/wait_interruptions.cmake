# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_wait_interruptions test_wait_interruptions.cpp SOUND TIMEOUT 600)
