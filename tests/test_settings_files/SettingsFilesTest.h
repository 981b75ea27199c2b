// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The INI access, code page, number reading and program folders that the two settings
// files rest on, tried on real files in temporary folders.

#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <cstdio>
#include <malloc.h>

namespace settings_files_shared {

// Set in the environment of a copy of this executable that only prints the settings folder it
// looks up; "without-app" prints it before any application object exists.
constexpr const char *kPrintDirectoryVariable = "TOVIK_TEST_PRINT_PROGRAM_DIRECTORY";

// The file's lines without blank ones and without the blanks around them: what a
// rewrite must keep, whatever blank lines it puts in between.
inline QStringList ContentLines(const QByteArray &bytes) {
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(QString::fromUtf8(trimmed));
    }
    return lines;
}

} // namespace settings_files_shared

using namespace settings_files_shared;

class SettingsFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void readsEntries_data();
    void readsEntries();

    void readsNothingWithoutFile();

    void binaryGarbageIsKeptAside();

    void writeCreatesFileWithoutBlanks();

    void writeNeverCreatesFolder();

    void writeKeepsOtherEntriesAndComments();

    void writeAddsSectionAndKey();

    void writeHandlesOddFiles_data();
    void writeHandlesOddFiles();

    void writeKeepsUnreadableFileAside_data();
    void writeKeepsUnreadableFileAside();

    void failedWriteLeavesFileWhole();

    void refusesWhatTheFileCannotHold_data();
    void refusesWhatTheFileCannotHold();

    void roundTripsInLinearTime_data();
    void roundTripsInLinearTime();

    void encodesGbkBytes_data();
    void encodesGbkBytes();

    void roundTripsBeyondGbk_data();
    void roundTripsBeyondGbk();

    void decodesDamagedBytes_data();
    void decodesDamagedBytes();

    void readsIntegers_data();
    void readsIntegers();

    void pathsNameTheFilesInTheirFolders();

    void settingsFolderFollowsWritability_data();
    void settingsFolderFollowsWritability();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};
