// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud, stopping, the speed slider, the status line and the WAV export on the
// real main window, with the engine behind its interface.
#include "app/MainWindow.h"
#include "platform/FileDialogs.h"
#include "platform/IniFile.h"
#include "speech/ReadAloud.h"
#include "speech/ReadingSpeed.h"
#include "speech/ReadingStatus.h"
#include "speech/SpeechExport.h"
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

namespace {

const QString Reading = QStringLiteral("正在朗读中……");
const QString Stopped = QStringLiteral("朗读已终止！");
const QString PleaseType = QStringLiteral("请输入需要阅读的文字");
const QString ClickToRead = QStringLiteral("点击 开始朗读 即可开始朗读内容");

// Order matters: index 1 is the second voice, which several tests pick with setCurrentIndex(1) and
// then expect by name in the engine's calls or in the export tags.
const QStringList TwoVoices = {QStringLiteral("普通话（男声）"), QStringLiteral("粤语（男声）")};

// The window over a recording engine with a Mandarin and a Cantonese voice.
struct Fixture : TestWindow {
    // Passing an empty list gives an engine without any voice, which the no-voice row uses to
    // check that nothing is read.
    explicit Fixture(const QStringList &voices = TwoVoices) : TestWindow({}, voices) {}
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// The slider position is kept as a decimal string under key QVT in section QVT of the settings
// file, so position 25 reads back as "25".
QString StoredSpeed() {
    return IniFile::Read(ProgramDirectory::SettingsFile(), QStringLiteral("QVT"),
                         QStringLiteral("QVT"));
}

} // namespace

// QtTest pairs each slot ending in _data with the slot of the same name without it and runs that
// slot once per row.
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

// Rows cover a line break, a lone line break, characters outside the BMP that take two UTF-16
// units each, and a no-break space: each must reach the engine between the framing sentences and
// come back from the backup unchanged.
void ReadingTest::readingSpeaksTheFramedContentAndStoresTheBackup_data() {
    QTest::addColumn<QString>("content");
    QTest::newRow("chinese") << QStringLiteral("今天天气很好。\n我们去公园吧！");
    QTest::newRow("line break only") << QStringLiteral("\n");
    QTest::newRow("outside GBK") << QStringLiteral("笑脸😀与𠀀字");
    QTest::newRow("no-break space") << QStringLiteral("a\u00a0b");
}

void ReadingTest::readingSpeaksTheFramedContentAndStoresTheBackup() {
    QFETCH(QString, content);
    Fixture f;
    // Selects the second voice so the test can check that SelectVoice for it is logged before
    // Speak.
    f.window->Controls().助手->setCurrentIndex(1);
    f.window->Controls().文本->setPlainText(content);
    f.click(f.window->Controls().朗读);

    // The second comparison pins the literal framing texts, so a change to OpeningSentence or
    // ClosingSentence that still keeps the first comparison true is caught.
    QCOMPARE(f.speech.lastSpoken, OpeningSentence + content + ClosingSentence);
    QCOMPARE(f.speech.lastSpoken,
             QStringLiteral("欢迎使用Tovik朗读助手！程序即将开始朗读，请稍候。。") + content +
                 QStringLiteral("。程序朗读完毕！谢谢您的使用！"));
    const qsizetype select = f.speech.calls.indexOf(QStringLiteral("SelectVoice:粤语（男声）"));
    QVERIFY(select >= 0);
    // If Speak were never logged, indexOf gives -1 and this comparison fails, so it also proves
    // that speaking happened.
    QVERIFY(select < f.speech.calls.indexOf(QStringLiteral("Speak")));
    QCOMPARE(f.Status(), Reading);
    QVERIFY(!f.window->Controls().朗读->isEnabled());
    QVERIFY(f.window->Controls().停止->isEnabled());
    // Reading stores the text as a backup; loading it back must give the same text, including
    // surrogate pairs and the no-break space.
    QCOMPARE(LoadTextBackupAndWait(), content);
    QVERIFY(f.dialogs.boxes.isEmpty());
}

// The novel is 200000 copies of one line, so its backup store is still running when the next
// reading asks for its own; the later text must be what is finally loaded, meaning stores finish
// in the order they were asked for.
void ReadingTest::backupsOfReadingsLandInOrderWithOtherStores() {
    Fixture f;
    // A large text: its store is still under way when the next one is asked for.
    const QString novel = QStringLiteral("第一章 很长的小说。\n").repeated(200000);
    f.window->Controls().文本->setPlainText(novel);
    f.click(f.window->Controls().朗读);
    f.click(f.window->Controls().停止);
    f.window->Controls().文本->setPlainText(QStringLiteral("第二段"));
    f.click(f.window->Controls().朗读);
    QCOMPARE(LoadTextBackupAndWait(), QStringLiteral("第二段"));
    // A store that must report its outcome comes after the ones in the background.
    f.click(f.window->Controls().停止);
    f.window->Controls().文本->setPlainText(novel);
    f.click(f.window->Controls().朗读);
    // SaveTextBackupAndWait reports its own result, and it must still land after the novel's
    // background store, or the load would return the novel.
    QVERIFY(SaveTextBackupAndWait(QStringLiteral("清空前")));
    QCOMPARE(LoadTextBackupAndWait(), QStringLiteral("清空前"));
}

// Typed Return keys give plain line feeds in the editor, yet the stored value lists each
// character's code with every break as 13,10: "ab\n\nc" becomes 97,98,13,10,13,10,99.
void ReadingTest::backupStoresTypedLineBreaksAsCrLf() {
    Fixture f;
    f.window->Controls().文本->clear();
    QTest::keyClicks(f.window->Controls().文本, QStringLiteral("ab"));
    QTest::keyClick(f.window->Controls().文本, Qt::Key_Return);
    QTest::keyClick(f.window->Controls().文本, Qt::Key_Return);
    QTest::keyClicks(f.window->Controls().文本, QStringLiteral("c"));
    const QString typed = f.window->Controls().文本->toPlainText();
    QCOMPARE(typed, QStringLiteral("ab\n\nc"));
    const QByteArray stored = "[LOVE]\nqvt=97,98,13,10,13,10,99\n";
    const QString backupFile = ProgramDirectory::TextBackupFile();

    f.click(f.window->Controls().朗读);
    // The store runs in the background, so the file is only compared once all pending stores are
    // done.
    WaitForTextBackups();
    QCOMPARE(ReadBytes(backupFile), stored);
    f.click(f.window->Controls().停止);

    f.click(f.window->Controls().按钮6); // clear
    QVERIFY(f.window->Controls().文本->toPlainText().isEmpty());
    // Clearing the editor must not rewrite the backup, which is what lets the restore button bring
    // the typed text back.
    QCOMPARE(ReadBytes(backupFile), stored);
    f.click(f.window->Controls().按钮7); // restore
    QCOMPARE(f.window->Controls().文本->toPlainText(), typed);
}

// A null title means the box has no title at all, while the backup column shows that an empty text
// rewrites the backup with nothing and a missing voice leaves the old backup alone.
void ReadingTest::nothingIsReadWithoutATextOrAVoice_data() {
    QTest::addColumn<QStringList>("voices");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("title");  // null: the box has none
    QTest::addColumn<QString>("backup"); // the backup after the click
    // The backup is rewritten with the empty text.
    QTest::newRow("empty text") << TwoVoices << QString()
                                << QStringLiteral("请输入需要朗读的内容！") << QStringLiteral("QVt")
                                << QStringLiteral("");
    QTest::newRow("no voice") << QStringList() << QStringLiteral("要读的字")
                              << QStringLiteral("请选择朗读助手") << QString()
                              << QStringLiteral("旧的备份");
}

void ReadingTest::nothingIsReadWithoutATextOrAVoice() {
    QFETCH(QStringList, voices);
    QFETCH(QString, content);
    QFETCH(QString, said);
    QFETCH(QString, title);
    QFETCH(QString, backup);
    Fixture f(voices);
    // Seeds a known backup first, so the test can tell whether the click rewrote it.
    QVERIFY(SaveTextBackupAndWait(QStringLiteral("旧的备份")));
    f.window->Controls().文本->setPlainText(content);
    const QString before = f.Status();
    f.click(f.window->Controls().朗读);

    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes[0].text, said);
    // QCOMPARE treats a null and an empty QString as equal, so nullness is checked on its own.
    QCOMPARE(f.dialogs.boxes[0].title.isNull(), title.isNull());
    QCOMPARE(f.dialogs.boxes[0].title, title);
    QCOMPARE(f.dialogs.boxes[0].icon, MessageBoxes::Icon::None);
    QVERIFY(!f.dialogs.boxes[0].yesNo);
    QVERIFY(!f.speech.calls.contains(QStringLiteral("Speak")));
    QVERIFY(f.window->Controls().朗读->isEnabled());
    QVERIFY(!f.window->Controls().停止->isEnabled());
    // A refused reading leaves the status caption as it was before the click.
    QCOMPARE(f.Status(), before);
    QVERIFY(QFile::exists(ProgramDirectory::TextBackupFile()));
    QCOMPARE(LoadTextBackupAndWait(), backup);
}

void ReadingTest::stopEndsTheReading() {
    Fixture f;
    f.window->Controls().文本->setPlainText(QStringLiteral("一段文字"));
    f.click(f.window->Controls().朗读);
    f.click(f.window->Controls().停止);

    // Stop must reach the engine, swap the buttons back and leave the text as it was.
    QVERIFY(f.speech.calls.contains(QStringLiteral("Stop")));
    QCOMPARE(f.Status(), Stopped);
    QVERIFY(f.window->Controls().朗读->isEnabled());
    QVERIFY(!f.window->Controls().停止->isEnabled());
    QCOMPARE(f.window->Controls().文本->toPlainText(), QStringLiteral("一段文字"));
}

void ReadingTest::noSoundOutputEndsTheReadingAndIsToldOnce() {
    Fixture f;
    f.window->Controls().文本->setPlainText(QStringLiteral("今天天气很好。"));
    // Runs two readings in a row: the box count stays at one after the second failure, so a
    // missing sound output is told only the first time.
    for (int reading = 0; reading < 2; ++reading) {
        f.click(f.window->Controls().朗读);
        QVERIFY(f.window->Controls().停止->isEnabled());
        f.speech.FailOutput(); // as from the engine's thread: handled by the window's loop
        // The failure is handled through the window's event loop, so the test waits with
        // QTRY_VERIFY rather than checking at once.
        QTRY_VERIFY(f.window->Controls().朗读->isEnabled());
        QVERIFY(!f.window->Controls().停止->isEnabled());
        QCOMPARE(f.Status(), Stopped);
        QCOMPARE(f.dialogs.boxes.size(), 1);
        QCOMPARE(f.dialogs.boxes[0].text, NoSoundOutputText);
        QVERIFY(f.dialogs.boxes[0].title.isNull());
        QCOMPARE(f.dialogs.boxes[0].icon, MessageBoxes::Icon::Warning);
        QVERIFY(!f.dialogs.boxes[0].yesNo);
    }
    // A failure that arrives after the user stopped leaves the status as the stop left it.
    f.click(f.window->Controls().朗读);
    f.click(f.window->Controls().停止);
    // Puts a known caption on the label after the stop, so any change made by the late failure
    // would show.
    f.window->Controls().标签1->setText(ClickToRead);
    f.speech.FailOutput();
    // The failure reaches the window as a queued call: delivered here, it changes nothing.
    QCoreApplication::sendPostedEvents(f.window, QEvent::MetaCall);
    QCOMPARE(f.Status(), ClickToRead);
    QVERIFY(f.window->Controls().朗读->isEnabled());
    QCOMPARE(f.dialogs.boxes.size(), 1);
}

// The caption number is the position minus 25, with 25 read as normal speed. The rates follow the
// rows: below 25 the offset is halved and above it divided by three, both truncated toward zero,
// so 1 gives -24/2 = -12, 4 gives -21/2 = -10, 27 gives 2/3 = 0 and 49 gives 24/3 = 8.
void ReadingTest::speedPositionsGiveTheirRatesCaptionsAndStoredValue_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("caption");
    const struct {
        int position, rate;
        const char *caption;
    } rows[] = {
        {1, -12, "朗读速度：-24"}, {2, -11, "朗读速度：-23"},     {3, -11, "朗读速度：-22"},
        {4, -10, "朗读速度：-21"}, {22, -1, "朗读速度：-3"},      {23, -1, "朗读速度：-2"},
        {24, 0, "朗读速度：-1"},   {25, 0, "朗读速度：正常速度"}, {26, 0, "朗读速度：1"},
        {27, 0, "朗读速度：2"},    {28, 1, "朗读速度：3"},        {30, 1, "朗读速度：5"},
        {31, 2, "朗读速度：6"},    {46, 7, "朗读速度：21"},       {48, 7, "朗读速度：23"},
        {49, 8, "朗读速度：24"},   {50, 8, "朗读速度：25"},
    };
    // addRow names each row by its position, so a failing row reads as its number.
    for (const auto &row : rows)
        QTest::addRow("%d", row.position)
            << row.position << row.rate << QString::fromUtf8(row.caption);
}

void ReadingTest::speedPositionsGiveTheirRatesCaptionsAndStoredValue() {
    QFETCH(int, position);
    QFETCH(int, rate);
    QFETCH(QString, caption);
    QCOMPARE(RateForPosition(position), rate);

    Fixture f;
    // Come from another position so the slider reports a change.
    f.window->Controls().速度->setValue(position == 10 ? 11 : 10);
    // Clearing the log here lets the test demand exactly one SetRate call for the move under test.
    f.speech.calls.clear();
    f.window->Controls().速度->setValue(position);
    QCOMPARE(f.speech.calls, QStringList{QStringLiteral("SetRate:%1").arg(rate)});
    QCOMPARE(f.Status(), caption);
    QCOMPARE(StoredSpeed(), QString::number(position));
}

void ReadingTest::speedMovesDuringAReading() {
    Fixture f;
    f.window->Controls().文本->setPlainText(QStringLiteral("一段文字"));
    f.window->Controls().速度->setValue(30);
    f.click(f.window->Controls().朗读);
    QCOMPARE(f.Status(), Reading);
    // One page step down by the keyboard, as a user would.
    f.window->Controls().速度->setFocus();
    // A page down from 30 lands on 25, which is what the next check expects, giving rate 0 and the
    // normal speed caption.
    QTest::keyClick(f.window->Controls().速度, Qt::Key_PageDown);
    QCOMPARE(f.window->Controls().速度->value(), 25);
    QCOMPARE(f.speech.rate, 0);
    QCOMPARE(f.Status(), NormalSpeedText);
    QCOMPARE(StoredSpeed(), QStringLiteral("25"));
    // A mouse-move refresh during a reading replaces the speed caption with the reading caption
    // again.
    RefreshReadingStatus(f.window->Reading(), StatusTrigger::MouseMoved);
    QCOMPARE(f.Status(), Reading);
}

// Values out of range or not a number are clamped: "0" and "abc" give position 1 and "99" gives
// 50, while a missing value gives 25.
void ReadingTest::storedSpeedReachesTheEngineQuietlyAtStartUp_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("position");
    QTest::newRow("50") << "50" << 50;
    QTest::newRow("13") << "13" << 13;
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("abc") << "abc" << 1;
    QTest::newRow("99") << "99" << 50;
    QTest::newRow("missing: the normal speed") << QString() << 25;
}

void ReadingTest::storedSpeedReachesTheEngineQuietlyAtStartUp() {
    QFETCH(QString, stored);
    QFETCH(int, position);
    // The window is built closed so the stored value can be written before start-up reads it.
    TestWindow f({.open = false});
    if (!stored.isNull())
        QVERIFY(IniFile::Write(ProgramDirectory::SettingsFile(), "QVT", "QVT", stored));
    QByteArray fileBefore;
    // A missing settings file leaves the bytes empty, and the same holds for the later read, so
    // both cases compare alike.
    if (QFile file(ProgramDirectory::SettingsFile()); file.open(QIODevice::ReadOnly))
        fileBefore = file.readAll();

    MainWindow &window = f.Open();
    QCOMPARE(window.Controls().速度->value(), position);
    QCOMPARE(f.speech.rate, RateForPosition(position));
    QVERIFY(f.speech.calls.contains(QStringLiteral("SetRate:%1").arg(RateForPosition(position))));
    // Start-up must set the engine's rate without showing a speed caption and without writing the
    // settings file back.
    QVERIFY(!f.Status().startsWith(QStringLiteral("朗读速度")));
    QByteArray fileAfter;
    if (QFile file(ProgramDirectory::SettingsFile()); file.open(QIODevice::ReadOnly))
        fileAfter = file.readAll();
    QCOMPARE(fileAfter, fileBefore);
}

void ReadingTest::statusAfterStartUpInvitesToRead() {
    Fixture f;
    QVERIFY(f.window->Controls().文本->toPlainText().startsWith(
        QStringLiteral("欢迎使用Tovik朗读助手！")));
    QCOMPARE(f.Status(), ClickToRead);
}

void ReadingTest::statusTable_data() {
    // SpeedText(30) replaces the SPEED placeholder because the test puts the slider at 30 before
    // setting the caption.
    QTest::addColumn<QString>("caption"); // "SPEED" stands for the slider's own speed text
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<QString>("expected"); // empty: unchanged
    const int content = int(StatusTrigger::ContentChanged);
    const int mouse = int(StatusTrigger::MouseMoved);
    const QString speed = QStringLiteral("SPEED");
    const QString normal = NormalSpeedText;
    // Traced from the rows: the current speed caption gives way on a mouse move unless a reading
    // runs with an empty text; Stopped gives way only on a content change; PleaseType gives way on
    // a content change once there is text; a speed caption for another speed, as in the last row,
    // stays.
    QTest::newRow("speed, idle, text, mouse") << speed << false << false << mouse << ClickToRead;
    QTest::newRow("speed, idle, empty, mouse") << speed << false << true << mouse << PleaseType;
    QTest::newRow("speed, reading, text, mouse") << speed << true << false << mouse << Reading;
    QTest::newRow("speed, reading, empty, mouse") << speed << true << true << mouse << QString();
    QTest::newRow("speed, idle, text, content")
        << speed << false << false << content << ClickToRead;
    QTest::newRow("normal, reading, text, mouse") << normal << true << false << mouse << Reading;
    QTest::newRow("normal, idle, empty, content")
        << normal << false << true << content << PleaseType;
    QTest::newRow("stopped, idle, text, mouse") << Stopped << false << false << mouse << QString();
    QTest::newRow("stopped, idle, text, content")
        << Stopped << false << false << content << ClickToRead;
    QTest::newRow("stopped, idle, empty, content")
        << Stopped << false << true << content << PleaseType;
    QTest::newRow("please type, idle, text, content")
        << PleaseType << false << false << content << ClickToRead;
    QTest::newRow("please type, idle, text, mouse")
        << PleaseType << false << false << mouse << QString();
    QTest::newRow("please type, reading, text, content")
        << PleaseType << true << false << content << Reading;
    QTest::newRow("click to read, idle, empty, content")
        << ClickToRead << false << true << content << QString();
    QTest::newRow("reading, idle, text, content")
        << Reading << false << false << content << QString();
    QTest::newRow("stale speed, idle, text, mouse")
        << QStringLiteral("朗读速度：7") << false << false << mouse << QString();
}

void ReadingTest::statusTable() {
    QFETCH(QString, caption);
    QFETCH(bool, reading);
    QFETCH(bool, empty);
    QFETCH(int, trigger);
    QFETCH(QString, expected);
    Fixture f;
    f.window->Controls().速度->setValue(30);
    f.window->Controls().文本->setPlainText(empty ? QString() : QStringLiteral("文字"));
    // A reading is imitated by disabling the read button and enabling stop, without starting the
    // engine.
    f.window->Controls().朗读->setEnabled(!reading);
    f.window->Controls().停止->setEnabled(reading);
    const QString start = caption == QStringLiteral("SPEED") ? SpeedText(30) : caption;
    f.window->Controls().标签1->setText(start);
    RefreshReadingStatus(f.window->Reading(), StatusTrigger(trigger));
    // An empty expected value means the starting caption must still be on the label.
    QCOMPARE(f.Status(), expected.isEmpty() ? start : expected);
}

void ReadingTest::statusFollowsTypingAndMouseOverTheWindowOnly() {
    Fixture f;
    // Real key and mouse events need a shown, exposed window.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    f.window->Controls().文本->clear();
    f.window->Controls().标签1->setText(PleaseType);
    QTest::keyClicks(f.window->Controls().文本, QStringLiteral("a"));
    QCOMPARE(f.Status(), ClickToRead);
    // Deleting everything again leaves that caption: it is not a replaceable one.
    QTest::keyClick(f.window->Controls().文本, Qt::Key_Backspace);
    QVERIFY(f.window->Controls().文本->toPlainText().isEmpty());
    QCOMPARE(f.Status(), ClickToRead);

    f.window->Controls().文本->setPlainText(QStringLiteral("文字"));
    f.window->Controls().速度->setValue(30);
    QCOMPARE(f.Status(), SpeedText(30));
    // Over a control nothing changes; over the window's own surface the status returns.
    QTest::mouseMove(f.window->Controls().文本, QPoint(20, 20));
    QCOMPARE(f.Status(), SpeedText(30));
    // A point 3 pixels right of and above the button's corner, checked by childAt to lie on no
    // control, so the event sent there is for the window itself.
    const QPoint bare(f.window->Controls().按钮1->geometry().right() + 3,
                      f.window->Controls().按钮1->geometry().top() - 3);
    QVERIFY(!f.window->childAt(bare));
    QMouseEvent move(QEvent::MouseMove, bare, f.window->mapToGlobal(bare), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.window, &move);
    QCOMPARE(f.Status(), ClickToRead);
}

// Row "answer no" refuses the question; the other answers yes, and since no file answer is queued
// the file dialog that follows returns no path.
void ReadingTest::exportAskedAndCancelledWritesNothing_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("answer no") << false;
    QTest::newRow("cancel the dialog") << true;
}

void ReadingTest::exportAskedAndCancelledWritesNothing() {
    QFETCH(bool, confirm);
    Fixture f;
    f.dialogs.boxAnswers << confirm;
    f.click(f.window->Controls().导出);

    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(
        f.dialogs.boxes[0].text,
        QStringLiteral("如果您朗读的文字较多，可能会造成程序因生成文件较大而产生假死的正常现象，"
                       "所以将需要更长生成的时间，是否继续？"));
    QCOMPARE(f.dialogs.boxes[0].title, QStringLiteral("Quenra提示您："));
    QCOMPARE(f.dialogs.boxes[0].icon, MessageBoxes::Icon::Question);
    QVERIFY(f.dialogs.boxes[0].yesNo);
    // The file dialog is shown only after a yes, and no render happens in either row.
    QCOMPARE(f.dialogs.dialogs.size(), confirm ? 1 : 0);
    QVERIFY(!f.speech.calls.contains(QStringLiteral("SpeakToFile")));
}

void ReadingTest::exportRendersTheBareContent() {
    Fixture f;
    const QString path = f.dir.file(QStringLiteral("声音.wav"));
    // Queues the path the save dialog will return; each dialog consumes one answer.
    f.dialogs.fileAnswers << path;
    f.window->Controls().文本->setPlainText(QStringLiteral("导出😀的文字"));
    QVERIFY(SaveTextBackupAndWait(QStringLiteral("备份")));
    const QString statusBefore = f.Status();
    f.click(f.window->Controls().导出);

    QCOMPARE(f.dialogs.dialogs.size(), 1);
    const FileDialogUnit &dialog = f.dialogs.dialogs[0];
    QCOMPARE(dialog.kind, FileDialogUnit::Kind::Save);
    QCOMPARE(dialog.title, QStringLiteral("请选择 Quenra朗读声音文件 保存目录："));
    // WAV first, then the formats people keep on a phone.
    QCOMPARE(FileDialogs::NameFilters(dialog.formats),
             QStringList({"Quenra朗读声音文件 (*.wav)", "MP3 声音文件 (*.mp3)",
                          "Ogg Vorbis 声音文件 (*.ogg)", "FLAC 无损声音文件 (*.flac)"}));
    QStringList suffixes;
    for (const FileFormat &format : dialog.formats)
        suffixes << format.suffix;
    QCOMPARE(suffixes, QStringList({"wav", "mp3", "ogg", "flac"}));
    QCOMPARE(f.speech.lastRenderedFile.format, SoundFormat::Wav);
    // Unlike a reading, the export renders the content without the framing sentences.
    QCOMPARE(f.speech.lastRenderedText, QStringLiteral("导出😀的文字"));
    QCOMPARE(f.speech.lastRenderedPath, path);
    QVERIFY(QFile::exists(path));
    // Nothing else: no message, no status, no backup.
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.Status(), statusBefore);
    QCOMPARE(LoadTextBackupAndWait(), QStringLiteral("备份"));

    // The empty text is rendered too.
    f.window->Controls().文本->clear();
    // The first answer was used up, so a second export needs its own queued path.
    f.dialogs.fileAnswers << path;
    f.click(f.window->Controls().导出);
    QCOMPARE(f.speech.calls.count(QStringLiteral("SpeakToFile")), 2);
    QCOMPARE(f.speech.lastRenderedText, QString());
}

void ReadingTest::exportDuringAReadingStopsItAndKeepsTheButtons() {
    Fixture f;
    f.window->Controls().文本->setPlainText(QStringLiteral("一段文字"));
    f.click(f.window->Controls().朗读);
    f.speech.calls.clear();
    f.dialogs.fileAnswers << f.dir.file(QStringLiteral("a.wav"));
    f.click(f.window->Controls().导出);
    // Stop comes before SpeakToFile, yet the buttons and status stay as for a reading.
    QCOMPARE(f.speech.calls, QStringList({"Stop", "SpeakToFile"}));
    QVERIFY(!f.window->Controls().朗读->isEnabled());
    QVERIFY(f.window->Controls().停止->isEnabled());
    QCOMPARE(f.Status(), Reading);
}

// A suffix the dialog recognises, in any case, decides the format and is kept as typed; without
// one the chosen filter adds its suffix; an unlisted suffix is kept and the filter alone picks the
// format, so "书.第一章" with filter 2 is written as Ogg Vorbis under its own name.
void ReadingTest::exportFormatFollowsSuffixThenFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<SoundFormat>("format");
    QTest::newRow("WAV filter") << "书" << 0 << "书.wav" << SoundFormat::Wav;
    QTest::newRow("MP3 filter, no suffix") << "书" << 1 << "书.mp3" << SoundFormat::Mp3;
    QTest::newRow("Vorbis filter, no suffix") << "书" << 2 << "书.ogg" << SoundFormat::OggVorbis;
    QTest::newRow("FLAC filter, no suffix") << "书" << 3 << "书.flac" << SoundFormat::Flac;
    QTest::newRow("typed suffix wins") << "书.flac" << 1 << "书.flac" << SoundFormat::Flac;
    QTest::newRow("typed suffix in capitals") << "书.MP3" << 0 << "书.MP3" << SoundFormat::Mp3;
    QTest::newRow("unlisted suffix kept")
        << "书.第一章" << 2 << "书.第一章" << SoundFormat::OggVorbis;
}

void ReadingTest::exportFormatFollowsSuffixThenFilter() {
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(SoundFormat, format);
    Fixture f;
    f.dialogs.fileAnswers << f.dir.file(typed);
    // The filter answer is an index into the formats in dialog order: 0 WAV, 1 MP3, 2 Ogg Vorbis,
    // 3 FLAC.
    f.dialogs.filterAnswers << filter;
    f.click(f.window->Controls().导出);
    QCOMPARE(f.speech.lastRenderedFile.path, f.dir.file(written));
    QCOMPARE(f.speech.lastRenderedFile.format, format);
}

void ReadingTest::exportTagsTheFile() {
    Fixture f;
    f.window->Controls().助手->setCurrentIndex(1);
    const QString voice = f.window->Controls().助手->currentText();
    const QString firstLine =
        QStringLiteral("第一章　") + QStringLiteral("很长的标题😀").repeated(10);
    // The leading blank lines and spaces must be skipped, so the title comes from the first line
    // with text.
    f.window->Controls().文本->setPlainText(QStringLiteral("  \n\n ") + firstLine +
                                            QStringLiteral("\n正文。"));
    f.dialogs.fileAnswers << f.dir.file(QStringLiteral("书.mp3"));
    f.click(f.window->Controls().导出);
    const SoundTags &tags = f.speech.lastRenderedFile.tags;
    // Sixty characters, the emoji counting as one each.
    QCOMPARE(tags.title, QStringLiteral("第一章　") + QStringLiteral("很长的标题😀").repeated(9) +
                             QStringLiteral("很长"));
    QCOMPARE(tags.artist, QStringLiteral("Tovik朗读助手"));
    // The voice chosen in the voice box is stored as the file's comment.
    QCOMPARE(tags.comment, voice);
    QCOMPARE(tags.date, QDate::currentDate().toString(Qt::ISODate));
}

// An empty text means only the confirmation box appears, as for a cancelled render.
void ReadingTest::failedExportSaysWhy_data() {
    QTest::addColumn<FileRenderJob::Outcome>("outcome");
    QTest::addColumn<QString>("said"); // empty: nothing after the confirmation
    QTest::newRow("write failed") << FileRenderJob::Outcome::WriteFailed
                                  << QStringLiteral("磁盘空间是否足够");
    QTest::newRow("no voice data") << FileRenderJob::Outcome::NoVoiceData << NoVoiceDataText;
    QTest::newRow("render helper ended")
        << FileRenderJob::Outcome::HelperEnded << QStringLiteral("辅助程序意外退出，文件未写入");
    QTest::newRow("cancelled") << FileRenderJob::Outcome::Cancelled << QString();
}

void ReadingTest::failedExportSaysWhy() {
    QFETCH(FileRenderJob::Outcome, outcome);
    QFETCH(QString, said);
    Fixture f;
    // The recording engine reports this outcome for the next render instead of writing a file.
    f.speech.nextRenderOutcome = outcome;
    // The folder does not exist, so the path named in a message can be checked against it.
    const QString path = f.dir.file(QStringLiteral("没有的文件夹/声音.wav"));
    f.dialogs.fileAnswers << path;
    f.click(f.window->Controls().导出);
    // Box 0 is the confirmation; a failure adds box 1 with the reason.
    QCOMPARE(f.dialogs.boxes.size(), said.isEmpty() ? 1 : 2);
    if (said.isEmpty())
        return;
    QVERIFY(f.dialogs.boxes[1].text.contains(said));
    // Only a failed write is about the disk; a file that was started and not written is named.
    const bool aboutTheDisk = outcome == FileRenderJob::Outcome::WriteFailed;
    // No voice data names neither the file nor the disk, while an ended helper names the file
    // only.
    const bool namesTheFile = aboutTheDisk || outcome == FileRenderJob::Outcome::HelperEnded;
    QCOMPARE(f.dialogs.boxes[1].text.contains(path), namesTheFile);
    QCOMPARE(f.dialogs.boxes[1].text.contains(QStringLiteral("磁盘")), aboutTheDisk);
    QCOMPARE(f.dialogs.boxes[1].icon, MessageBoxes::Icon::Warning);
    QVERIFY(!f.dialogs.boxes[1].yesNo);
}

// The moc output is included because the Q_OBJECT test class is declared in this source file.
QTEST_MAIN(ReadingTest)
#include "test_reading.moc"
