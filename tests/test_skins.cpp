// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_skins/SkinsTest.h"

// Each test gets a new engine, handed an empty resource first.
void SkinsTest::init() {
    skins_ = SkinEngine::CreateSkinEngine();
    Attach(*skins_, {});
}

void SkinsTest::cleanup() {
    skins_.reset();
}

QTEST_MAIN(SkinsTest)
