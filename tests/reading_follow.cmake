# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_reading_follow test_reading_follow.cpp)
tovik_add_test(test_reading_follow_sound test_reading_follow_sound.cpp SOUND)
