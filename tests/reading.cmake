# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_reading test_reading.cpp test_reading/ReadingTest.h test_reading/export.cpp
               test_reading/reading_aloud.cpp test_reading/speed.cpp test_reading/status.cpp)
