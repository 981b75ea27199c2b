// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_reading/ReadingTest.h"

// Covers starting a reading and what surrounds it: the content spoken between a fixed opening and
// closing sentence, the chosen voice selected before speaking, buttons and status while a reading
// runs, the text backup written when reading is asked for, the refusals for an empty text or a
// missing voice, stopping, and the loss of sound output. The tests act only through the window's
// controls and the recording engine. Backups are checked through the wait helpers, so stores
// running in the background have landed before any comparison.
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
    // Index 1 is the Cantonese voice of TwoVoices, so its SelectVoice call is looked for below.
    f.window->Controls().助手->setCurrentIndex(1);
    f.window->Controls().文本->setPlainText(content);
    f.click(f.window->Controls().朗读);

    // The first check uses the shared constants; the second pins their literal text, so a change
    // to either is caught.
    QCOMPARE(f.speech.lastSpoken, OpeningSentence + content + ClosingSentence);
    QCOMPARE(f.speech.lastSpoken,
             QStringLiteral("欢迎使用Tovik朗读助手！程序即将开始朗读，请稍候。。") + content +
                 QStringLiteral("。程序朗读完毕！谢谢您的使用！"));
    const qsizetype select = f.speech.calls.indexOf(QStringLiteral("SelectVoice:粤语（男声）"));
    QVERIFY(select >= 0);
    // The voice must be selected before Speak is called.
    QVERIFY(select < f.speech.calls.indexOf(QStringLiteral("Speak")));
    QCOMPARE(f.Status(), Reading);
    QVERIFY(!f.window->Controls().朗读->isEnabled());
    QVERIFY(f.window->Controls().停止->isEnabled());
    // The backup holds the bare content, without the opening and closing sentences.
    QCOMPARE(LoadTextBackupAndWait(f.dir.paths), content);
    QVERIFY(f.dialogs.boxes.isEmpty());
}

void ReadingTest::backupsOfReadingsLandInOrderWithOtherStores() {
    Fixture f;
    // A large text: its store is still under way when the next one is asked for.
    const QString novel = QStringLiteral("第一章 很长的小说。\n").repeated(200000);
    f.window->Controls().文本->setPlainText(novel);
    f.click(f.window->Controls().朗读);
    f.click(f.window->Controls().停止);
    f.window->Controls().文本->setPlainText(QStringLiteral("第二段"));
    f.click(f.window->Controls().朗读);
    // The later store must win even though the earlier one was still under way, so stores land in
    // the order they were asked for.
    QCOMPARE(LoadTextBackupAndWait(f.dir.paths), QStringLiteral("第二段"));
    // A store that must report its outcome comes after the ones in the background.
    f.click(f.window->Controls().停止);
    f.window->Controls().文本->setPlainText(novel);
    f.click(f.window->Controls().朗读);
    // This save waits to report its outcome; it must land after the novel's background store, or
    // the load would return the novel.
    QVERIFY(SaveTextBackupAndWait(f.dir.paths, QStringLiteral("清空前")));
    QCOMPARE(LoadTextBackupAndWait(f.dir.paths), QStringLiteral("清空前"));
}

void ReadingTest::backupStoresTypedLineBreaksAsCrLf() {
    Fixture f;
    f.window->Controls().文本->clear();
    QTest::keyClicks(f.window->Controls().文本, QStringLiteral("ab"));
    QTest::keyClick(f.window->Controls().文本, Qt::Key_Return);
    QTest::keyClick(f.window->Controls().文本, Qt::Key_Return);
    QTest::keyClicks(f.window->Controls().文本, QStringLiteral("c"));
    const QString typed = f.window->Controls().文本->toPlainText();
    QCOMPARE(typed, QStringLiteral("ab\n\nc"));
    // 97 and 98 are the codes of "a" and "b", each typed line break becomes the pair 13,10, and 99
    // is "c".
    const QByteArray stored = "[LOVE]\nqvt=97,98,13,10,13,10,99\n";
    const QString backupFile = f.dir.paths.TextBackupFile();

    f.click(f.window->Controls().朗读);
    // The backup runs in the background, so it is waited for before the bytes are read.
    WaitForTextBackups();
    QCOMPARE(ReadBytes(backupFile), stored);
    f.click(f.window->Controls().停止);

    f.click(f.window->Controls().按钮6); // clear
    QVERIFY(f.window->Controls().文本->toPlainText().isEmpty());
    // Clearing the box leaves the backup file untouched.
    QCOMPARE(ReadBytes(backupFile), stored);
    f.click(f.window->Controls().按钮7); // restore
    // Restoring turns each stored 13,10 back into a single line break, giving exactly what was
    // typed.
    QCOMPARE(f.window->Controls().文本->toPlainText(), typed);
}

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
    // A known backup is stored first so each row can show whether the click rewrote it.
    QVERIFY(SaveTextBackupAndWait(f.dir.paths, QStringLiteral("旧的备份")));
    f.window->Controls().文本->setPlainText(content);
    const QString before = f.Status();
    f.click(f.window->Controls().朗读);

    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes[0].text, said);
    // QString comparison treats a null and an empty title as equal, so nullness is checked on its
    // own.
    QCOMPARE(f.dialogs.boxes[0].title.isNull(), title.isNull());
    QCOMPARE(f.dialogs.boxes[0].title, title);
    QCOMPARE(f.dialogs.boxes[0].icon, MessageBoxes::Icon::None);
    QVERIFY(!f.dialogs.boxes[0].yesNo);
    QVERIFY(!f.speech.calls.contains(QStringLiteral("Speak")));
    QVERIFY(f.window->Controls().朗读->isEnabled());
    QVERIFY(!f.window->Controls().停止->isEnabled());
    QCOMPARE(f.Status(), before);
    QVERIFY(QFile::exists(f.dir.paths.TextBackupFile()));
    QCOMPARE(LoadTextBackupAndWait(f.dir.paths), backup);
}

void ReadingTest::stopEndsTheReading() {
    Fixture f;
    f.window->Controls().文本->setPlainText(QStringLiteral("一段文字"));
    f.click(f.window->Controls().朗读);
    f.click(f.window->Controls().停止);

    QVERIFY(f.speech.calls.contains(QStringLiteral("Stop")));
    QCOMPARE(f.Status(), Stopped);
    QVERIFY(f.window->Controls().朗读->isEnabled());
    QVERIFY(!f.window->Controls().停止->isEnabled());
    QCOMPARE(f.window->Controls().文本->toPlainText(), QStringLiteral("一段文字"));
}

void ReadingTest::noSoundOutputEndsTheReadingAndIsToldOnce() {
    Fixture f;
    f.window->Controls().文本->setPlainText(QStringLiteral("今天天气很好。"));
    // After two readings only one box exists, so the warning is shown for the first failure only,
    // while each reading still ends.
    for (int reading = 0; reading < 2; ++reading) {
        f.click(f.window->Controls().朗读);
        QVERIFY(f.window->Controls().停止->isEnabled());
        f.speech.FailOutput(); // as from the engine's thread: handled by the window's loop
        // The failure arrives through the window's event loop, so the state is polled until it
        // changes.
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
    // The status is set to another message so that a late failure changing it would show.
    f.window->Reading().status->Show(StatusLine::Message::ClickToRead);
    f.speech.FailOutput();
    // The failure reaches the window as a queued call: delivered here, it changes nothing.
    QCoreApplication::sendPostedEvents(f.window, QEvent::MetaCall);
    QCOMPARE(f.Status(), ClickToRead);
    QVERIFY(f.window->Controls().朗读->isEnabled());
    // No further box either.
    QCOMPARE(f.dialogs.boxes.size(), 1);
}
