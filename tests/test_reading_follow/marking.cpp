// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_reading_follow/ReadingFollowTest.h"

void ReadingFollowTest::sentencesOfTheContentAreMarked_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The mark, in content positions, or (-1, -1) for none.
    QTest::addColumn<int>("markStart");
    QTest::addColumn<int>("markEnd");
    QTest::newRow("first sentence") << Story << 0 << 5 << 0 << 5;
    // The heard range 5..12 takes in the blank lines after the second sentence, but the mark stops
    // at 10 where its text ends.
    QTest::newRow("blank lines around are left out") << Story << 5 << 12 << 5 << 10;
    // The heard end lies one past the content, where the closing sentence begins, and the mark is
    // cut back to Story.size().
    QTest::newRow("last sentence runs into the closing full stop")
        << Story << 17 << int(Story.size() + 1) << 17 << int(Story.size());
    // Heard positions before 0 belong to the opening sentence, so nothing in the box is marked.
    QTest::newRow("opening sentence") << Story << -int(OpeningSentence.size()) << 0 << -1 << -1;
    QTest::newRow("closing sentence")
        << Story << int(Story.size() + 1) << int(Story.size() + ClosingSentence.size()) << -1 << -1;
    const QString surrogates = QStringLiteral("𠀀𠀁是古字。𠀂也是。");
    QTest::newRow("characters outside the BMP") << surrogates << 7 << 12 << 7 << 12;
    const QString longRun = QString(400, QChar(u'好'));
    // A run of 400 characters with no sentence end: the heard piece 0..300 is marked as it stands.
    QTest::newRow("a cut long run") << longRun << 0 << 300 << 0 << 300;
}

void ReadingFollowTest::sentencesOfTheContentAreMarked() {
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, markStart);
    QFETCH(int, markEnd);
    Fixture f;
    f.setText(text);
    f.click(f.window->Controls().朗读);
    // One sentence is heard first, so the rows that expect no mark show an earlier mark being
    // dropped.
    f.hear(0, 5);
    f.hear(from, to);
    if (markStart < 0)
        QVERIFY(!f.marked());
    else
        QCOMPARE(f.marked(), std::make_optional(Range(markStart, markEnd)));
}

void ReadingFollowTest::editsDuringAReadingMoveOrDropTheMark_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("markStart");
    QTest::addColumn<int>("markEnd");
    // The third sentence "第三句话？" stands at 12..17 of Story.
    QTest::newRow("typed before") << 0 << 0 << QStringLiteral("新") << 13 << 18;
    // Removing 0..3 pulls the sentence back by three, to 9..14.
    QTest::newRow("deleted before") << 0 << 3 << QString() << 9 << 14;
    QTest::newRow("typed after") << 20 << 0 << QStringLiteral("新") << 12 << 17;
    QTest::newRow("typed right at its start") << 12 << 0 << QStringLiteral("新") << 13 << 18;
    // An edit inside the sentence or across its start drops the mark instead of moving it.
    QTest::newRow("typed inside") << 14 << 0 << QStringLiteral("新") << -1 << -1;
    QTest::newRow("deleted across its start") << 10 << 4 << QString() << -1 << -1;
}

void ReadingFollowTest::editsDuringAReadingMoveOrDropTheMark() {
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    QFETCH(int, markStart);
    QFETCH(int, markEnd);
    Fixture f;
    f.setText(Story);
    f.click(f.window->Controls().朗读);
    // Taken before the edit, so the check at the end shows the edit did not restart or change the
    // reading.
    const QString spoken = f.speech.lastSpoken;
    QTextCursor edit(f.window->Controls().文本->document());
    edit.setPosition(position);
    edit.setPosition(position + removed, QTextCursor::KeepAnchor);
    edit.insertText(inserted);
    // Heard in positions of the text as it was read; the mark must land on the edited text.
    f.hear(12, 17);
    if (markStart < 0)
        QVERIFY(!f.marked());
    else
        QCOMPARE(f.marked(), std::make_optional(Range(markStart, markEnd)));
    // The reading goes on with the text it started with.
    QCOMPARE(f.speech.lastSpoken, spoken);
}

void ReadingFollowTest::theMarkIsScrolledIntoViewUntilTheUserScrolls() {
    Fixture f;
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("第%1句。\n").arg(i, 3, 10, QChar(u'0'));
    f.setText(text);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    QScrollBar *bar = f.window->Controls().文本->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    f.click(f.window->Controls().朗读);
    const int sentence = int(text.indexOf(QStringLiteral("第200句")));
    // The heard range ends past the newline, and the mark leaves the newline out.
    f.hear(sentence, sentence + 7);
    QCOMPARE(f.marked(), std::make_optional(Range(sentence, sentence + 6)));
    QTextCursor shown(f.window->Controls().文本->document());
    shown.setPosition(sentence);
    // The sentence's line must lie inside the viewport, which shows the view followed the mark.
    const QRect place = f.window->Controls().文本->cursorRect(shown);
    QVERIFY2(place.top() >= 0 && place.bottom() <= f.window->Controls().文本->viewport()->height(),
             qPrintable(QStringLiteral("line at %1").arg(place.top())));
    QVERIFY(f.highlight().IsFollowing());

    // The user scrolls back to the top: the next sentence is marked but not scrolled to.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(bar->value(), 0);
    const int later = int(text.indexOf(QStringLiteral("第250句")));
    f.hear(later, later + 7);
    QCOMPARE(f.marked(), std::make_optional(Range(later, later + 6)));
    // Once the user has scrolled, the bar stays at the top while the mark moves.
    QCOMPARE(bar->value(), 0);
    // The next reading follows again.
    f.click(f.window->Controls().停止);
    f.click(f.window->Controls().朗读);
    f.hear(later, later + 7);
    // A fresh reading scrolls to the mark again.
    QVERIFY(bar->value() > 0);
}
