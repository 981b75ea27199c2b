// SPDX-License-Identifier: GPL-3.0-or-later
// Following a reading on the real main window, with the engine behind its interface: the
// mark on the sentence being heard, its end, pause and resume, reading from the cursor or the
// selection, and the keys.
#include "app/MainWindow.h"
#include "platform/CompactButton.h"
#include "reading/ReadAloud.h"
#include "reading/ReadingHighlight.h"
#include "support/TestWindow.h"
#include "support/TextBackupWait.h"
#include "text/TextBackup.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

namespace {

const QString Reading = QStringLiteral("正在朗读中……");
const QString Paused = QStringLiteral("朗读已暂停");
const QString Finished = QStringLiteral("朗读完毕！");
const QString Stopped = QStringLiteral("朗读已终止！");
const QString ClickToRead = QStringLiteral("点击 开始朗读 即可开始朗读内容");

using Range = std::pair<int, int>;

// The window over a recording engine, which the test has report what is heard.
struct Fixture : TestWindow {
    ReadingHighlight &highlight() { return *window->findChild<ReadingHighlight *>(); }
    std::optional<Range> marked() { return highlight().Marked(); }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The spoken text's [start, end) of the content's characters [from, to), as the engine
    // would report them for a reading of the whole text.
    void hear(qsizetype from, qsizetype to) {
        speech.HearSentence(OpeningSentence.size() + from, OpeningSentence.size() + to);
        QCoreApplication::processEvents();
    }
    void setText(const QString &text) { window->Controls().文本->setPlainText(text); }
    bool idle() const {
        return window->Controls().朗读->isEnabled() && !window->Controls().停止->isEnabled();
    }
    QMenu *openContextMenu() {
        Q_EMIT window->Controls().文本->customContextMenuRequested(QPoint(10, 10));
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    QAction *menuAction(QMenu *menu, const QString &text) {
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
    void moveMouseOverWindow() {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
    }
};

const QString Story = QStringLiteral("第一句话。第二句话！\n\n第三句话？结尾没有句号");

} // namespace

class ReadingFollowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sentencesOfTheContentAreMarked_data();
    void sentencesOfTheContentAreMarked();
    void editsDuringAReadingMoveOrDropTheMark_data();
    void editsDuringAReadingMoveOrDropTheMark();
    void theEndReturnsToIdleAndSaysSo();
    void eventsOfAnEndedReadingAreDropped();
    void pauseAndResume();
    void stopDuringAPause();
    void readFromTheCursorAndTheSelection();
    void keysReadPauseAndStop();
    void theMarkIsScrolledIntoViewUntilTheUserScrolls();
    void aTextFromOutsideIsReadWithoutTouchingTheBox();
    void onlyAReadingOfTheWholeBoxIsFramed_data();
    void onlyAReadingOfTheWholeBoxIsFramed();
};

void ReadingFollowTest::sentencesOfTheContentAreMarked_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The mark, in content positions, or (-1, -1) for none.
    QTest::addColumn<int>("markStart");
    QTest::addColumn<int>("markEnd");
    QTest::newRow("first sentence") << Story << 0 << 5 << 0 << 5;
    QTest::newRow("blank lines around are left out") << Story << 5 << 12 << 5 << 10;
    QTest::newRow("last sentence runs into the closing full stop")
        << Story << 17 << int(Story.size() + 1) << 17 << int(Story.size());
    QTest::newRow("opening sentence") << Story << -int(OpeningSentence.size()) << 0 << -1 << -1;
    QTest::newRow("closing sentence")
        << Story << int(Story.size() + 1) << int(Story.size() + ClosingSentence.size()) << -1 << -1;
    const QString surrogates = QStringLiteral("𠀀𠀁是古字。𠀂也是。");
    QTest::newRow("characters outside the BMP") << surrogates << 7 << 12 << 7 << 12;
    const QString longRun = QString(400, QChar(u'好'));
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
    QTest::newRow("deleted before") << 0 << 3 << QString() << 9 << 14;
    QTest::newRow("typed after") << 20 << 0 << QStringLiteral("新") << 12 << 17;
    QTest::newRow("typed right at its start") << 12 << 0 << QStringLiteral("新") << 13 << 18;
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
    const QString spoken = f.speech.lastSpoken;
    QTextCursor edit(f.window->Controls().文本->document());
    edit.setPosition(position);
    edit.setPosition(position + removed, QTextCursor::KeepAnchor);
    edit.insertText(inserted);
    f.hear(12, 17);
    if (markStart < 0)
        QVERIFY(!f.marked());
    else
        QCOMPARE(f.marked(), std::make_optional(Range(markStart, markEnd)));
    // The reading goes on with the text it started with.
    QCOMPARE(f.speech.lastSpoken, spoken);
}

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
    QCOMPARE(LoadTextBackupAndWait(), Story);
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
    f.hear(sentence, sentence + 7);
    QCOMPARE(f.marked(), std::make_optional(Range(sentence, sentence + 6)));
    QTextCursor shown(f.window->Controls().文本->document());
    shown.setPosition(sentence);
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
    QCOMPARE(bar->value(), 0);
    // The next reading follows again.
    f.click(f.window->Controls().停止);
    f.click(f.window->Controls().朗读);
    f.hear(later, later + 7);
    QVERIFY(bar->value() > 0);
}

void ReadingFollowTest::aTextFromOutsideIsReadWithoutTouchingTheBox() {
    Fixture f;
    f.setText(Story);
    f.click(f.window->Controls().朗读);
    f.click(f.window->Controls().停止);
    QCOMPARE(LoadTextBackupAndWait(), Story);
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
    QCOMPARE(LoadTextBackupAndWait(), Story);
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

QTEST_MAIN(ReadingFollowTest)
#include "test_reading_follow.moc"
