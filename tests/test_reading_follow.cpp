// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_reading_follow/ReadingFollowTest.h"

// Runs the ReadingFollowTest slots as the test program's entry point.
QTEST_MAIN(ReadingFollowTest)
