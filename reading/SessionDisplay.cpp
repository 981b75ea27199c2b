// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/SessionDisplay.h"

#include "platform/CompactButton.h"
#include "reading/ReadAloud.h"
#include "reading/ReadingControls.h"
#include "reading/ReadingHighlight.h"
#include "reading/ReadingSession.h"
#include "reading/StatusLine.h"

#include <QPushButton>
#include <QStyle>

namespace {

using State = ReadingSession::State;

// The caption and icon name the action a click will take: resume while paused, pause otherwise.
void ShowPauseCaption(const ReadingControls &controls, bool paused) {
    const QString caption = paused ? ResumeCaption : PauseCaption;
    controls.暂停->SetCaption(caption, paused ? QStyle::SP_MediaPlay : QStyle::SP_MediaPause);
    controls.暂停->setToolTip(caption + QStringLiteral("（F6）"));
}

// 开始朗读 and the other two buttons are never enabled together; the pause caption is reset even when
// idle, so a later reading starts with 暂停朗读.
void ShowButtons(const ReadingControls &controls, State state) {
    const bool idle = state == State::Idle;
    controls.朗读->setEnabled(idle);
    controls.停止->setEnabled(!idle);
    controls.暂停->setEnabled(!idle);
    ShowPauseCaption(controls, state == State::Paused);
}

// Runs only on a real change of state, so a reading replacing another one is shown by
// OnSessionBegan instead.
void OnSessionStateChanged(const ReadingControls &controls, State state) {
    ShowButtons(controls, state);
    // Idle has no status of its own: the ending says how the reading went.
    if (state == State::Reading)
        controls.status->Show(StatusLine::Message::Reading);
    else if (state == State::Paused)
        controls.status->Show(StatusLine::Message::Paused);
}

void OnSessionBegan(const ReadingControls &controls, const ReadingSession::Reading &reading) {
    // A reading that replaces a running one keeps the state, but says again that it reads.
    controls.status->Show(StatusLine::Message::Reading);
    // A reading of another program's text clears any mark left by a box reading it replaced, since
    // its positions do not belong to the box.
    if (reading.ofTheBox)
        controls.highlight->Begin(reading.lead, reading.from, reading.length);
    else
        controls.highlight->End();
}

// It arrives after the state has become idle, so Finished or Stopped is what stays on the line and
// the mark goes.
void OnSessionEnded(const ReadingControls &controls, ReadingSession::Ending ending) {
    controls.status->Show(ending == ReadingSession::Ending::Finished
                              ? StatusLine::Message::Finished
                              : StatusLine::Message::Stopped);
    controls.highlight->End();
}

} // namespace

// The buttons are drawn from the current state before any signal comes. The lambdas hold a copy of
// the controls' pointers, and the window as context drops the connections when it is destroyed.
void ShowReadingSession(const ReadingControls &controls) {
    controls.朗读->setToolTip(QStringLiteral("朗读全部内容（F5：有选中的文字时只朗读选中的文字）"));
    controls.停止->setToolTip(QStringLiteral("停止朗读（F7）"));
    ShowButtons(controls, controls.session->Current());
    ReadingSession *session = controls.session;
    QObject::connect(session, &ReadingSession::StateChanged, controls.window,
                     [controls](State state) { OnSessionStateChanged(controls, state); });
    QObject::connect(
        session, &ReadingSession::Began, controls.window,
        [controls](const ReadingSession::Reading &reading) { OnSessionBegan(controls, reading); });
    QObject::connect(
        session, &ReadingSession::Ended, controls.window,
        [controls](ReadingSession::Ending ending) { OnSessionEnded(controls, ending); });
}
