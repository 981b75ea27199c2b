// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_text_files/TextFilesTest.h"

QTEST_MAIN(TextFilesTest)
