// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_faults/FaultsTest.h"

void FaultsTest::cleanup() {
    WaitForTextBackups();
    delete OpenSettingsWindow();
}

QTEST_MAIN(FaultsTest)
