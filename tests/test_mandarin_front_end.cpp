// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_mandarin_front_end/MandarinFrontEndTest.h"

void MandarinFrontEndTest::initTestCase() {
    QVERIFY2(MandarinData::OpenTable(ReadingTableBesideTest())->IsOpen(),
             qPrintable(ReadingTableBesideTest()));
}

// When FreshRendering starts this program again with the render variables set, it renders one file
// and exits without running any test.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsSet(RenderChildText)) {
        QCoreApplication application(argc, argv);
        return RenderAsChild();
    }
    // A full QApplication is needed for tests that build widgets.
    QApplication application(argc, argv);
    MandarinFrontEndTest test;
    return QTest::qExec(&test, argc, argv);
}
