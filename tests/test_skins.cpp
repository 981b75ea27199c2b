// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_skins/SkinsTest.h"

void SkinsTest::init() {
    CurrentSkin().clear();
    Attach({});
}

QTEST_MAIN(SkinsTest)
