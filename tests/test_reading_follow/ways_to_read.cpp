// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_reading_follow/ReadingFollowTest.h"

void ReadingFollowTest::readFromTheCursorAndTheSelection() {
    Fixture f;
    f.setText(Story);
    QTextCursor cursor = f.window->Controls().文本->textCursor();
    cursor.setPosition(5);
    f.window->Controls().文本->setTextCursor(cursor);

    QMenu *menu = f.openContextMenu();
    QVERIFY(menu);
    QVERIFY(!f.menuAction(menu, QStringLiteral("朗读选中的文字")));
    QAction *fromCursor = f.menuAction(menu, QStringLiteral("从光标处朗读"));
    QVERIFY(fromCursor && fromCursor->isEnabled());
    fromCursor->trigger();
    menu->close();
    // Aimed at a part of the text: it starts at once, without the opening and closing sentences.
    QCOMPARE(f.speech.lastSpoken, Story.mid(5));
    QCOMPARE(f.Status(), Reading);
    QVERIFY(!f.idle());
    QCOMPARE(LoadTextBackupAndWait(f.dir.paths), Story);
    // Positions count from the part read: its first sentence is the box's second.
    f.speech.HearSentence(0, 5);
    QCoreApplication::processEvents();
    QCOMPARE(f.marked(), std::make_optional(Range(5, 10)));

    // During a reading both entries are there but cannot start another.
    cursor.setPosition(12);
    cursor.setPosition(17, QTextCursor::KeepAnchor);
    f.window->Controls().文本->setTextCursor(cursor);
    menu = f.openContextMenu();
    QVERIFY(menu);
    QAction *selection = f.menuAction(menu, QStringLiteral("朗读选中的文字"));
    QVERIFY(selection && !selection->isEnabled());
    menu->close();

    f.click(f.window->Controls().停止);
    menu = f.openContextMenu();
    selection = f.menuAction(menu, QStringLiteral("朗读选中的文字"));
    QVERIFY(selection && selection->isEnabled());
    selection->trigger();
    menu->close();
    QCOMPARE(f.speech.lastSpoken, Story.mid(12, 5));
    f.speech.HearSentence(0, 5);
    QCoreApplication::processEvents();
    QCOMPARE(f.marked(), std::make_optional(Range(12, 17)));

    // From the very end there is nothing to read: the empty-text message, no reading.
    f.click(f.window->Controls().停止);
    cursor.movePosition(QTextCursor::End);
    f.window->Controls().文本->setTextCursor(cursor);
    const int spoken = int(f.speech.calls.count(QStringLiteral("Speak")));
    OnReadFromCursorTriggered(f.window->Reading(), f.speech);
    QCOMPARE(f.dialogs.boxes.last().text, QStringLiteral("请输入需要朗读的内容！"));
    QCOMPARE(int(f.speech.calls.count(QStringLiteral("Speak"))), spoken);
    QVERIFY(f.idle());
}

void ReadingFollowTest::keysReadPauseAndStop() {
    Fixture f;
    f.setText(Story);
    QVERIFY(f.window->Controls().朗读->toolTip().contains(QStringLiteral("F5")));
    QVERIFY(f.window->Controls().停止->toolTip().contains(QStringLiteral("F7")));
    QVERIFY(f.window->Controls().暂停->toolTip().contains(QStringLiteral("F6")));
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    f.window->Controls().文本->setFocus();

    // F5 without a selection reads everything.
    QTest::keyClick(f.window->Controls().文本, Qt::Key_F5);
    QCOMPARE(f.speech.lastSpoken, OpeningSentence + Story + ClosingSentence);
    QTest::keyClick(f.window->Controls().文本, Qt::Key_F6);
    QCOMPARE(f.Status(), Paused);
    QTest::keyClick(f.window->Controls().文本, Qt::Key_F6);
    QCOMPARE(f.Status(), Reading);
    QTest::keyClick(f.window->Controls().文本, Qt::Key_F7);
    QCOMPARE(f.Status(), Stopped);
    QVERIFY(f.idle());
    // F6 and F7 while idle do nothing.
    const QStringList calls = f.speech.calls;
    QTest::keyClick(f.window->Controls().文本, Qt::Key_F6);
    QTest::keyClick(f.window->Controls().文本, Qt::Key_F7);
    QCOMPARE(f.speech.calls, calls);

    // With a selection, F5 reads just that.
    QTextCursor cursor = f.window->Controls().文本->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    f.window->Controls().文本->setTextCursor(cursor);
    QTest::keyClick(f.window->Controls().文本, Qt::Key_F5);
    QCOMPARE(f.speech.lastSpoken, Story.left(5));
    // A second F5 during the reading starts nothing.
    const int spoken = int(f.speech.calls.count(QStringLiteral("Speak")));
    QTest::keyClick(f.window->Controls().文本, Qt::Key_F5);
    QCOMPARE(int(f.speech.calls.count(QStringLiteral("Speak"))), spoken);
}

void ReadingFollowTest::aTextFromOutsideIsReadWithoutTouchingTheBox() {
    Fixture f;
    f.setText(Story);
    f.click(f.window->Controls().朗读);
    f.click(f.window->Controls().停止);
    QCOMPARE(LoadTextBackupAndWait(f.dir.paths), Story);
    const QString outside = QStringLiteral("别的程序里选中的一句话。");
    OnOutsideTextRequested(f.window->Reading(), f.speech, outside);
    QCOMPARE(f.speech.lastSpoken, outside);
    QCOMPARE(ReadingSession::Name(f.window->Session().Current()), QStringLiteral("reading"));
    QCOMPARE(f.Status(), Reading);
    QVERIFY(f.window->Controls().暂停->isEnabled());
    // Its sentences mark nothing in the box, whose text and backup stay as they were.
    f.speech.HearSentence(0, 5);
    QCoreApplication::processEvents();
    QVERIFY(!f.marked());
    QCOMPARE(f.window->Controls().文本->toPlainText(), Story);
    f.window->Controls().文本->setPlainText(QStringLiteral("改过的内容"));
    QCOMPARE(LoadTextBackupAndWait(f.dir.paths), Story);
    f.click(f.window->Controls().暂停);
    QCOMPARE(ReadingSession::Name(f.window->Session().Current()), QStringLiteral("paused"));
    f.speech.EndReading();
    QCoreApplication::processEvents();
    QCOMPARE(ReadingSession::Name(f.window->Session().Current()), QStringLiteral("idle"));

    // Nothing to read: the empty box's message, and no reading.
    const int spoken = int(f.speech.calls.count(QStringLiteral("Speak")));
    OnOutsideTextRequested(f.window->Reading(), f.speech, QString());
    QCOMPARE(f.dialogs.boxes.last().text, QStringLiteral("请输入需要朗读的内容！"));
    QCOMPARE(f.dialogs.boxes.last().title, QStringLiteral("QVt"));
    QCOMPARE(int(f.speech.calls.count(QStringLiteral("Speak"))), spoken);
}

// Another program's text can arrive while the box is read and paused, with the speed shown
// on the status line: every control then shows the new reading, drawn from the session alone.
void ReadingFollowTest::aReadingThatReplacesAnotherRedrawsEveryControl() {
    Fixture f;
    f.setText(Story);
    f.click(f.window->Controls().朗读);
    f.hear(0, 5);
    QVERIFY(f.marked());
    f.click(f.window->Controls().暂停);
    f.window->Controls().速度->setValue(30);
    QCOMPARE(f.Status(), QStringLiteral("朗读速度：5"));
    QCOMPARE(f.window->Controls().暂停->Caption(), ResumeCaption);

    const QString outside = QStringLiteral("别的程序里选中的一句话。");
    OnOutsideTextRequested(f.window->Reading(), f.speech, outside);
    QCOMPARE(f.window->Session().Current(), ReadingSession::State::Reading);
    QCOMPARE(f.window->Session().CurrentReading().spoken, outside);
    QVERIFY(!f.window->Session().CurrentReading().ofTheBox);
    QCOMPARE(f.Status(), Reading);
    QCOMPARE(f.window->Controls().暂停->Caption(), PauseCaption);
    QVERIFY(f.window->Controls().暂停->isEnabled());
    QVERIFY(!f.window->Controls().朗读->isEnabled());
    QVERIFY(!f.marked());

    // And once more with no pause in between: the state stays, the status says it reads.
    f.window->Controls().速度->setValue(31);
    OnOutsideTextRequested(f.window->Reading(), f.speech, QStringLiteral("又一句。"));
    QCOMPARE(f.Status(), Reading);
}

void ReadingFollowTest::onlyAReadingOfTheWholeBoxIsFramed_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("spoken");
    const QString whole = OpeningSentence + Story + ClosingSentence;
    // The box's second sentence, selected, or where the cursor stands.
    const QString selected = Story.mid(5, 5);
    QTest::newRow("开始朗读") << QStringLiteral("button") << whole;
    QTest::newRow("F5 without a selection") << QStringLiteral("F5") << whole;
    QTest::newRow("F5 with a selection") << QStringLiteral("F5 on a selection") << selected;
    QTest::newRow("朗读选中的文字") << QStringLiteral("menu, selection") << selected;
    QTest::newRow("从光标处朗读") << QStringLiteral("menu, cursor") << Story.mid(5);
    QTest::newRow("another program's text")
        << QStringLiteral("outside") << QStringLiteral("剪贴板里的一句话。");
}

// The opening and closing sentences take some seven seconds: a reading the user aims at a part
// of the text, or at another program's text, starts with that text and ends with it.
void ReadingFollowTest::onlyAReadingOfTheWholeBoxIsFramed() {
    QFETCH(QString, how);
    QFETCH(QString, spoken);
    Fixture f;
    f.setText(Story);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QPlainTextEdit *box = f.window->Controls().文本;
    box->setFocus();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(5);
    if (how.contains(QStringLiteral("selection")))
        cursor.setPosition(10, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);

    if (how == QStringLiteral("button")) {
        f.click(f.window->Controls().朗读);
    } else if (how.startsWith(QStringLiteral("F5"))) {
        QTest::keyClick(box, Qt::Key_F5);
    } else if (how.startsWith(QStringLiteral("menu"))) {
        QMenu *menu = f.openContextMenu();
        QVERIFY(menu);
        QAction *entry = f.menuAction(menu, how.endsWith(QStringLiteral("cursor"))
                                                ? QStringLiteral("从光标处朗读")
                                                : QStringLiteral("朗读选中的文字"));
        QVERIFY(entry);
        entry->trigger();
        menu->close();
    } else {
        OnOutsideTextRequested(f.window->Reading(), f.speech, spoken);
    }
    QCOMPARE(f.speech.lastSpoken, spoken);
    QCOMPARE(f.Status(), Reading);
    f.speech.EndReading();
    QCoreApplication::processEvents();
    QCOMPARE(f.Status(), Finished);
}
