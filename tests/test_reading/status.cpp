// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_reading/ReadingTest.h"

void ReadingTest::statusAfterStartUpInvitesToRead() {
    Fixture f;
    QVERIFY(f.window->Controls().文本->toPlainText().startsWith(
        QStringLiteral("欢迎使用Tovik朗读助手！")));
    QCOMPARE(f.Status(), ClickToRead);
}

void ReadingTest::statusTable_data() {
    QTest::addColumn<QString>("caption"); // "SPEED" stands for the slider's own speed text
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<QString>("expected"); // empty: unchanged
    const int content = int(StatusTrigger::ContentChanged);
    const int mouse = int(StatusTrigger::MouseMoved);
    const QString speed = QStringLiteral("SPEED");
    const QString normal = NormalSpeedText;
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
    f.window->Controls().朗读->setEnabled(!reading);
    f.window->Controls().停止->setEnabled(reading);
    f.window->Reading().session->Set(reading ? ReadingSession::State::Reading
                                             : ReadingSession::State::Idle);
    const QString start = caption == QStringLiteral("SPEED") ? SpeedText(30) : caption;
    f.window->Controls().标签1->setText(start);
    RefreshReadingStatus(f.window->Reading(), StatusTrigger(trigger));
    QCOMPARE(f.Status(), expected.isEmpty() ? start : expected);
}

void ReadingTest::statusFollowsTypingAndMouseOverTheWindowOnly() {
    Fixture f;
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
    const QPoint bare(f.window->Controls().按钮1->geometry().right() + 3,
                      f.window->Controls().按钮1->geometry().top() - 3);
    QVERIFY(!f.window->childAt(bare));
    QMouseEvent move(QEvent::MouseMove, bare, f.window->mapToGlobal(bare), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.window, &move);
    QCOMPARE(f.Status(), ClickToRead);
}
