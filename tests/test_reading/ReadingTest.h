// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading aloud, stopping, the speed slider, the status line and the WAV export on the
// real main window, with the engine behind its interface.
#include "app/MainWindow.h"
#include "platform/FileDialogs.h"
#include "platform/IniFile.h"
#include "reading/ReadAloud.h"
#include "reading/ReadingSpeed.h"
#include "reading/ReadingStatus.h"
#include "reading/SpeechExport.h"
#include "reading/StatusLine.h"
#include "support/TestFiles.h"
#include "support/TestWindow.h"
#include "support/TextBackupWait.h"
#include "text/TextBackup.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace reading_shared {

const QString Reading = QStringLiteral("正在朗读中……");
const QString Stopped = QStringLiteral("朗读已终止！");
const QString PleaseType = QStringLiteral("请输入需要阅读的文字");
const QString ClickToRead = QStringLiteral("点击 开始朗读 即可开始朗读内容");

const QStringList TwoVoices = {QStringLiteral("普通话（男声）"), QStringLiteral("粤语（男声）")};

// The window over a recording engine with a Mandarin and a Cantonese voice.
struct Fixture : TestWindow {
    explicit Fixture(const QStringList &voices = TwoVoices) : TestWindow({}, voices) {}
    // Clicks the button and lets what it started (an export) run to its end.
    void click(QPushButton *button) {
        QTest::mouseClick(button, Qt::LeftButton);
        WaitForTheWork();
    }
};

inline QString StoredSpeed(const TestWindow &f) {
    return IniFile::Read(f.dir.paths.SettingsFile(), QStringLiteral("QVT"), QStringLiteral("QVT"));
}

} // namespace reading_shared

using namespace reading_shared;

class ReadingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readingSpeaksTheFramedContentAndStoresTheBackup_data();
    void readingSpeaksTheFramedContentAndStoresTheBackup();
    void backupsOfReadingsLandInOrderWithOtherStores();
    void backupStoresTypedLineBreaksAsCrLf();
    void nothingIsReadWithoutATextOrAVoice_data();
    void nothingIsReadWithoutATextOrAVoice();
    void stopEndsTheReading();
    void noSoundOutputEndsTheReadingAndIsToldOnce();
    void speedPositionsGiveTheirRatesCaptionsAndStoredValue_data();
    void speedPositionsGiveTheirRatesCaptionsAndStoredValue();
    void speedMovesDuringAReading();
    void storedSpeedReachesTheEngineQuietlyAtStartUp_data();
    void storedSpeedReachesTheEngineQuietlyAtStartUp();
    void statusAfterStartUpInvitesToRead();
    void statusTable_data();
    void statusTable();
    void statusFollowsTypingAndMouseOverTheWindowOnly();
    void exportAskedAndCancelledWritesNothing_data();
    void exportAskedAndCancelledWritesNothing();
    void exportRendersTheBareContent();
    void exportDuringAReadingStopsItAndKeepsTheButtons();
    void exportFormatFollowsSuffixThenFilter_data();
    void exportFormatFollowsSuffixThenFilter();
    void exportTagsTheFile();
    void failedExportSaysWhy_data();
    void failedExportSaysWhy();
};
