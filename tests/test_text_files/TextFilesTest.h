// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Import and export of text files (按钮1, 按钮9), clear and restore (按钮6, 按钮7), on
// the real main window with real files.
#include "app/MainWindow.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/WindowWait.h"
#include "support/TestFiles.h"
#include "support/TestWindow.h"
#include "support/TextBackupWait.h"
#include "text/TextBackup.h"
#include "text/TextDecoding.h"
#include "text/TextFiles.h"
#include "text/TextImport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace text_files_shared {

// The fixed frame of every exported file, in GB18030, spelled out byte for byte.
const QByteArray Header =
    QByteArray::fromHex("d0bbd0bbc4facab9d3c3205175656e7261c0cab6c1d6facad62056312e32a3a10d0a0d0a");
const QByteArray Footer =
    QByteArray::fromHex("0d0a0d0abbb6d3adc4faceaab1beb3ccd0f2cce1b3f6d2e2bcfba3a10d0ad7f7d5df452d6d"
                        "61696ca3ba") +
    "tovik@example.org";

// "朗读" in GBK, and one character that GB18030 writes in four bytes (U+20000).
const QByteArray GbkLangDu = QByteArray::fromHex("c0cab6c1");
const QByteArray FourByteChar = QByteArray::fromHex("95328236");
const QString FourByteText = QString::fromUcs4(U"\U00020000");

inline QByteArray Utf16(const QString &text, bool bigEndian) {
    QByteArray bytes;
    for (QChar unit : text) {
        const char high = char(unit.unicode() >> 8);
        const char low = char(unit.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1}
                           : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// How many of this process's open file descriptors refer to the file.
inline int OpenDescriptorsOf(const QString &path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    int count = 0;
    for (const QString &fd : descriptors.entryList(QDir::AllEntries | QDir::System))
        count += QFile::symLinkTarget(descriptors.filePath(fd)) == target;
    return count;
}

// The real main window, shown, over a fresh program directory, its buttons named by unit.
struct Workspace : TestWindow {
    explicit Workspace(bool withEncounter = true)
        : TestWindow({.show = true, .withEncounter = withEncounter}) {}

    // A new window reading the same program directory, as after a restart.
    void Restart() { Open(); }

    QPlainTextEdit *Text() const { return window->Controls().文本; }
    void Click(const char *unit) const { TestWindow::Click(Button(unit)); }
    // The panel's buttons are clicked the way a user reaches them: with the panel open.
    void ClickOnPanel(const char *unit) const { TestWindow::ClickOnPanel(Button(unit)); }
    void Import(const QString &path) {
        dialogs.fileAnswers.enqueue(path);
        Click("按钮1");
    }
    // A file of `lines` times `line` in the program directory.
    QString WriteLongFile(const QByteArray &line, int lines) const {
        const QString path = dir.file(QStringLiteral("长篇.txt"));
        WriteBytes(path, line.repeated(lines));
        return path;
    }
    void Export(const QString &path) {
        dialogs.fileAnswers.enqueue(path);
        ClickOnPanel("按钮9");
    }
    // Replaces the whole content the way a user does: select all, delete, then type
    // through the input method, as Chinese is typed.
    void Type(const QString &text) const {
        QTest::keyClick(Text(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Text(), Qt::Key_Delete);
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(Text(), &typed);
    }
};

} // namespace text_files_shared

using namespace text_files_shared;

class TextFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogsHaveTheirTitlesFiltersAndExtensions_data();
    void dialogsHaveTheirTitlesFiltersAndExtensions();
    void importReplacesTheTextWithTheDecodedFile_data();
    void importReplacesTheTextWithTheDecodedFile();
    void everyTwoByteCodeReadsAsTheCodePageHasIt();
    void otherSequencesReadAsTheCodePageHasThem_data();
    void otherSequencesReadAsTheCodePageHasThem();
    void importReadsA50MegabyteFile_data();
    void importReadsA50MegabyteFile();
    void failedImportKeepsTheTextAndNamesTheFile_data();
    void failedImportKeepsTheTextAndNamesTheFile();
    void cancelledImportChangesNothing();
    void importKeepsOnlyTheLatestFileOpen();
    void largeImportKeepsTheWindowAnsweringAndEndsWhole_data();
    void largeImportKeepsTheWindowAnsweringAndEndsWhole();
    void exportWritesHeaderTextAndFooter_data();
    void exportWritesHeaderTextAndFooter();
    void exportOfAnImportedExportFramesItAgain();
    void failedExportKeepsTheFileAndSaysSo_data();
    void failedExportKeepsTheFileAndSaysSo();
    void cancelledExportWritesNothing();
    void clearAndRestore_data();
    void clearAndRestore();
    void clearStoresTheBackupAndFocusesTheText();
    void clearOfALongTextKeepsTheWindowAnsweringAndLosesNothing();
    void clearWithoutABackupKeepsTheText_data();
    void clearWithoutABackupKeepsTheText();
};
