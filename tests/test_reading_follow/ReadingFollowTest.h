// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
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

namespace reading_follow_shared {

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

} // namespace reading_follow_shared

using namespace reading_follow_shared;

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
    void aReadingThatReplacesAnotherRedrawsEveryControl();
    void onlyAReadingOfTheWholeBoxIsFramed_data();
    void onlyAReadingOfTheWholeBoxIsFramed();
};
