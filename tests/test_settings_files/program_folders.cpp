// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_settings_files/SettingsFilesTest.h"

// Paths built from given folders drop the trailing slashes and name the settings file, the text
// backup and programs beside the executable relative to those folders.
void SettingsFilesTest::pathsNameTheFilesInTheirFolders() {
    const Paths paths(dir_->path() + "/program/", dir_->path() + "/");
    QCOMPARE(paths.ProgramFolder(), dir_->path() + "/program");
    QCOMPARE(paths.SettingsFolder(), dir_->path());
    QCOMPARE(paths.SettingsFile(), dir_->path() + "/Quenra.ini");
    // The text backup file lives in an encounter subfolder of the settings folder.
    QCOMPARE(paths.TextBackupFile(), dir_->path() + "/encounter/qvt.ini");
    QCOMPARE(paths.BesideProgram(u"tovik-render"), dir_->path() + "/program/tovik-render");
    // This executable's folder is writable, so it is the settings folder as well.
    const Paths found = Paths::LookUp();
    QCOMPARE(found.ProgramFolder(), QCoreApplication::applicationDirPath());
    QCOMPARE(found.SettingsFolder(), QCoreApplication::applicationDirPath());
}

// Each case runs with and without an application object in the child; expected is relative to the
// temporary folder, or <exe> for the folder the copied executable sits in.
void SettingsFilesTest::settingsFolderFollowsWritability_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("expected");
    for (const QString &mode : {QStringLiteral("with-app"), QStringLiteral("without-app")}) {
        QTest::addRow("%s, writable", qPrintable(mode)) << mode << false << "data"
                                                        << "<exe>";
        QTest::addRow("%s, read-only", qPrintable(mode)) << mode << true << "data"
                                                         << "data/tovik";
        QTest::addRow("%s, read-only, no XDG_DATA_HOME", qPrintable(mode))
            << mode << true << ""
            << "home/.local/share/tovik";
        // A relative XDG_DATA_HOME is not used, and the fallback under HOME is taken as if it were
        // unset.
        QTest::addRow("%s, read-only, relative XDG_DATA_HOME", qPrintable(mode))
            << mode << true << "relative"
            << "home/.local/share/tovik";
    }
}

void SettingsFilesTest::settingsFolderFollowsWritability() {
    QFETCH(QString, mode);
    QFETCH(bool, readOnly);
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);

    const QString installed = dir_->filePath(QStringLiteral("installed"));
    // The copy runs from its own tmpfs so that its folder can be made read-only; the test is
    // skipped where mounting is not allowed.
    TmpfsMount mount(installed, QStringLiteral("512m"));
    if (!mount.mounted())
        QSKIP("mounting a tmpfs is not permitted here");
    const QString executable = installed + "/test_settings_files";
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), executable));
    // The copy is made runnable before the mount may turn read-only.
    QVERIFY(QFile::setPermissions(executable, QFile::ExeOwner | QFile::ReadOwner));
    if (readOnly)
        QVERIFY(mount.makeReadOnly());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kPrintDirectoryVariable, mode);
    // HOME points into the temporary folder, so the fallback lands under home/.local/share there
    // and can be checked.
    environment.insert(QStringLiteral("HOME"), dir_->filePath(QStringLiteral("home")));
    if (dataHome.isEmpty())
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
    else if (dataHome == "relative")
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    else
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath(dataHome));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The working directory is the temporary folder, so a relative XDG_DATA_HOME taken as is would
    // create "relative" there and fail the last check.
    process.setWorkingDirectory(dir_->path());
    process.start(executable, {});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString printed = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();

    // With a writable program folder the settings stay beside the executable and no data folder is
    // created.
    if (expected == "<exe>") {
        QCOMPARE(printed, installed);
        QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("data/tovik"))));
    } else {
        QCOMPARE(printed, dir_->filePath(expected));
        // Otherwise the lookup creates the settings folder together with its encounter subfolder.
        QVERIFY(QFileInfo(printed + "/encounter").isDir());
    }
    QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("relative"))));
}
