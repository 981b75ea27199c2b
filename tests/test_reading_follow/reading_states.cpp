// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_reading_follow/ReadingFollowTest.h"

void ReadingFollowTest::theEndReturnsToIdleAndSaysSo() {
    Fixture f;
    f.setText(Story);
    f.click(f.window->Controls().朗读);
    f.hear(0, 5);
    QVERIFY(f.marked());
    QVERIFY(f.window->Controls().暂停->isEnabled());
    f.speech.EndReading();
    QCoreApplication::processEvents();
    QCOMPARE(f.Status(), Finished);
    QVERIFY(f.idle());
    QVERIFY(!f.window->Controls().暂停->isEnabled());
    QVERIFY(!f.marked());
    // Like "朗读已终止！": it stays while the mouse moves and gives way to the next edit.
    f.moveMouseOverWindow();
    QCOMPARE(f.Status(), Finished);
    f.window->Controls().文本->appendPlainText(QStringLiteral("再来一句。"));
    QCOMPARE(f.Status(), ClickToRead);
    // And a new reading can start at once.
    f.click(f.window->Controls().朗读);
    QCOMPARE(f.Status(), Reading);
}

void ReadingFollowTest::eventsOfAnEndedReadingAreDropped() {
    Fixture f;
    f.setText(Story);
    f.click(f.window->Controls().朗读);
    // Still on its way to the window when the user stops.
    f.speech.HearSentence(OpeningSentence.size(), OpeningSentence.size() + 5);
    f.speech.EndReading();
    f.click(f.window->Controls().停止);
    QCoreApplication::processEvents();
    QCOMPARE(f.Status(), Stopped);
    QVERIFY(!f.marked());
    // Nor does the end of an earlier reading end a new one.
    f.speech.EndReading();
    f.click(f.window->Controls().朗读);
    QCoreApplication::processEvents();
    QCOMPARE(f.Status(), Reading);
    QVERIFY(!f.idle());
}

void ReadingFollowTest::pauseAndResume() {
    Fixture f;
    f.setText(Story);
    CompactButton *pause = f.window->Controls().暂停;
    QVERIFY(!pause->isEnabled());
    QCOMPARE(pause->accessibleName(), QStringLiteral("暂停朗读"));
    f.click(f.window->Controls().朗读);
    f.click(pause);
    QCOMPARE(f.speech.calls.last(), QStringLiteral("Pause"));
    QCOMPARE(pause->Caption(), QStringLiteral("继续朗读"));
    QCOMPARE(pause->accessibleName(), QStringLiteral("继续朗读"));
    QVERIFY(pause->toolTip().contains(QStringLiteral("F6")));
    QCOMPARE(f.Status(), Paused);
    // A speed change during the pause, then the mouse: the status still says paused.
    f.window->Controls().速度->setValue(30);
    QVERIFY(f.speech.rate > 0);
    f.moveMouseOverWindow();
    QCOMPARE(f.Status(), Paused);
    f.click(pause);
    QCOMPARE(f.speech.calls.last(), QStringLiteral("Resume"));
    QCOMPARE(pause->Caption(), QStringLiteral("暂停朗读"));
    QCOMPARE(f.Status(), Reading);
}

void ReadingFollowTest::stopDuringAPause() {
    Fixture f;
    f.setText(Story);
    f.click(f.window->Controls().朗读);
    f.click(f.window->Controls().暂停);
    f.click(f.window->Controls().停止);
    QCOMPARE(f.speech.calls.last(), QStringLiteral("Stop"));
    QCOMPARE(f.Status(), Stopped);
    QVERIFY(f.idle());
    QVERIFY(!f.window->Controls().暂停->isEnabled());
    QCOMPARE(f.window->Controls().暂停->Caption(), QStringLiteral("暂停朗读"));
}
