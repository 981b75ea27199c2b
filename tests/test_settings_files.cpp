// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_settings_files/SettingsFilesTest.h"

// Every test function gets a new temporary folder; resetting the pointer removes the previous one,
// so no file carries over between rows.
void SettingsFilesTest::init() {
    dir_.reset(new QTemporaryDir);
    QVERIFY(dir_->isValid());
}

int main(int argc, char **argv) {
    const QByteArray printMode = qgetenv(kPrintDirectoryVariable);
    // Checked before QCoreApplication exists, so the settings folder lookup is also tried without
    // an application object.
    if (printMode == "without-app") {
        std::puts(Paths::LookUp().SettingsFolder().toLocal8Bit().constData());
        return 0;
    }
    QCoreApplication app(argc, argv);
    if (printMode == "with-app") {
        std::puts(Paths::LookUp().SettingsFolder().toLocal8Bit().constData());
        return 0;
    }
    SettingsFilesTest test;
    return QTest::qExec(&test, argc, argv);
}
