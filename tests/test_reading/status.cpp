// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_reading/ReadingTest.h"

// Checks the status line: its caption after start-up, a table of when RefreshReadingStatus
// replaces the shown message, and the same rules driven by real typing and mouse movement. The
// table sets the shown message, the slider, the box content and whether a session runs, then calls
// RefreshReadingStatus with one trigger. The last test shows only moves over the window's bare
// surface count as a mouse trigger.
void ReadingTest::statusAfterStartUpInvitesToRead() {
    Fixture f;
    QVERIFY(f.window->Controls().文本->toPlainText().startsWith(
        QStringLiteral("欢迎使用Tovik朗读助手！")));
    QCOMPARE(f.Status(), ClickToRead);
}

void ReadingTest::statusTable_data() {
    // What the status line shows: a message, or the speed text of a slider position.
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<QString>("expected"); // empty: unchanged
    // For example, a speed caption while idle becomes ClickToRead on a mouse move, while "Stopped"
    // stays on a mouse move but is replaced on a content change.
    const int content = int(StatusTrigger::ContentChanged);
    const int mouse = int(StatusTrigger::MouseMoved);
    using Message = StatusLine::Message;
    const int speed = int(Message::Speed);
    const int normal = int(Message::NormalSpeed);
    const int stopped = int(Message::Stopped);
    const int pleaseType = int(Message::PleaseType);
    QTest::newRow("speed, idle, text, mouse")
        << speed << 30 << false << false << mouse << ClickToRead;
    QTest::newRow("speed, idle, empty, mouse")
        << speed << 30 << false << true << mouse << PleaseType;
    QTest::newRow("speed, reading, text, mouse")
        << speed << 30 << true << false << mouse << Reading;
    QTest::newRow("speed, reading, empty, mouse")
        << speed << 30 << true << true << mouse << QString();
    QTest::newRow("speed, idle, text, content")
        << speed << 30 << false << false << content << ClickToRead;
    QTest::newRow("normal, reading, text, mouse")
        << normal << 0 << true << false << mouse << Reading;
    QTest::newRow("normal, idle, empty, content")
        << normal << 0 << false << true << content << PleaseType;
    QTest::newRow("stopped, idle, text, mouse")
        << stopped << 0 << false << false << mouse << QString();
    QTest::newRow("stopped, idle, text, content")
        << stopped << 0 << false << false << content << ClickToRead;
    QTest::newRow("stopped, idle, empty, content")
        << stopped << 0 << false << true << content << PleaseType;
    QTest::newRow("please type, idle, text, content")
        << pleaseType << 0 << false << false << content << ClickToRead;
    QTest::newRow("please type, idle, text, mouse")
        << pleaseType << 0 << false << false << mouse << QString();
    QTest::newRow("please type, reading, text, content")
        << pleaseType << 0 << true << false << content << Reading;
    QTest::newRow("click to read, idle, empty, content")
        << int(Message::ClickToRead) << 0 << false << true << content << QString();
    QTest::newRow("reading, idle, text, content")
        << int(Message::Reading) << 0 << false << false << content << QString();
    // The caption is for 32 while the slider stands at 30, and it is kept.
    QTest::newRow("stale speed, idle, text, mouse")
        << speed << 32 << false << false << mouse << QString();
}

void ReadingTest::statusTable() {
    QFETCH(int, shown);
    QFETCH(int, position);
    QFETCH(bool, reading);
    QFETCH(bool, empty);
    QFETCH(int, trigger);
    QFETCH(QString, expected);
    Fixture f;
    // The slider at 30 makes a speed caption for 30 current and one for 32 stale.
    f.window->Controls().速度->setValue(30);
    f.window->Controls().文本->setPlainText(empty ? QString() : QStringLiteral("文字"));
    // A session begun with another text counts as a reading without touching the box.
    if (reading)
        f.window->Reading().session->Begin({QStringLiteral("别的程序的文字")});
    StatusLine &status = *f.window->Reading().status;
    if (StatusLine::Message(shown) == StatusLine::Message::Speed)
        status.ShowSpeed(position);
    else
        status.Show(StatusLine::Message(shown));
    // An empty expectation means the status must stay what it is here.
    const QString start = f.Status();
    RefreshReadingStatus(f.window->Reading(), StatusTrigger(trigger));
    QCOMPARE(f.Status(), expected.isEmpty() ? start : expected);
}

void ReadingTest::statusFollowsTypingAndMouseOverTheWindowOnly() {
    Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    f.window->Controls().文本->clear();
    f.window->Reading().status->Show(StatusLine::Message::PleaseType);
    // Typing into the empty box replaces the request to type.
    QTest::keyClicks(f.window->Controls().文本, QStringLiteral("a"));
    QCOMPARE(f.Status(), ClickToRead);
    // Deleting everything again leaves that caption: it is not a replaceable one.
    QTest::keyClick(f.window->Controls().文本, Qt::Key_Backspace);
    QVERIFY(f.window->Controls().文本->toPlainText().isEmpty());
    QCOMPARE(f.Status(), ClickToRead);

    f.window->Controls().文本->setPlainText(QStringLiteral("文字"));
    f.window->Controls().速度->setValue(30);
    // Moving the slider shows its speed caption.
    QCOMPARE(f.Status(), SpeedText(30));
    // Over a control nothing changes; over the window's own surface the status returns.
    QTest::mouseMove(f.window->Controls().文本, QPoint(20, 20));
    QCOMPARE(f.Status(), SpeedText(30));
    // A point just right of and above 按钮1, checked below to hold no child widget.
    const QPoint bare(f.window->Controls().按钮1->geometry().right() + 3,
                      f.window->Controls().按钮1->geometry().top() - 3);
    QVERIFY(!f.window->childAt(bare));
    QMouseEvent move(QEvent::MouseMove, bare, f.window->mapToGlobal(bare), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Sent straight to the window so it is a move over the window's own surface.
    QCoreApplication::sendEvent(f.window, &move);
    QCOMPARE(f.Status(), ClickToRead);
}
