# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_reading_follow test_reading_follow.cpp test_reading_follow/ReadingFollowTest.h
               test_reading_follow/marking.cpp test_reading_follow/reading_states.cpp
               test_reading_follow/ways_to_read.cpp)
tovik_add_test(test_reading_follow_sound test_reading_follow_sound.cpp SOUND)
