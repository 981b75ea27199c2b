// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ReadAloud.h"

#include "engine/SpeechSynth.h"
#include "platform/Facilities.h"
#include "reading/ReadingControls.h"
#include "reading/ReadingHighlight.h"
#include "reading/ReadingSession.h"
#include "text/TextBackup.h"
#include "text/TextContent.h"

#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>

#include <algorithm>
#include <limits>

namespace {

void ShowNothingToRead(const ReadingControls &controls) {
    controls.facilities->messageBoxes->Tell(controls.window,
                                            QStringLiteral("请输入需要朗读的内容！"),
                                            QStringLiteral("QVt"), MessageBoxes::Icon::None);
}

// A reading of the whole box (开始朗读, F5 without a selection) is framed by the opening and
// closing sentences. A reading aimed at a part of the text or at another program's text (the
// selection, from the cursor, the remote requests) starts with that text at once and ends
// with it.
enum class Framing { Framed, Unframed };

qsizetype LeadOf(Framing framing) {
    return framing == Framing::Framed ? OpeningSentence.size() : 0;
}

// Speaks `reading`, framed as asked, with the voice chosen in 助手 and begins it in the
// session; without a chosen voice it says so and reads nothing.
bool Speak(const ReadingControls &controls, SpeechSynth &speech, ReadingSession::Reading reading,
           Framing framing) {
    if (controls.助手->currentIndex() == -1) {
        controls.facilities->messageBoxes->Tell(controls.window, QStringLiteral("请选择朗读助手"),
                                                QString(), MessageBoxes::Icon::None);
        return false;
    }
    if (framing == Framing::Framed)
        reading.spoken = OpeningSentence + reading.spoken + ClosingSentence;
    reading.lead = LeadOf(framing);
    speech.SelectVoice(controls.助手->currentText());
    speech.Speak(0, reading.spoken);
    controls.session->Begin(std::move(reading));
    return true;
}

// Reads the box's characters [from, to), framed as asked, and stores the whole content as the
// backup, as 开始朗读 always has.
void ReadPart(const ReadingControls &controls, SpeechSynth &speech, qsizetype from, qsizetype to,
              Framing framing) {
    const QString content = ContentOf(*controls.文本);
    from = std::clamp<qsizetype>(from, 0, content.size());
    to = std::clamp<qsizetype>(to, from, content.size());
    if (from == to) {
        ShowNothingToRead(controls);
    } else {
        // The whole text is passed as it stands, not rebuilt from a copy of its part.
        const QString part =
            from == 0 && to == content.size() ? content : content.sliced(from, to - from);
        // Without a voice nothing is read and the backup stays as it was.
        if (!Speak(controls, speech, {part, true, 0, from, to - from}, framing))
            return;
    }
    SaveTextBackupInBackground(controls.facilities->paths.TextBackupFile(), content);
}

bool IsReading(const ReadingControls &controls) {
    return !controls.session->IsIdle();
}

} // namespace

void OnReadClicked(const ReadingControls &controls, SpeechSynth &speech) {
    ReadPart(controls, speech, 0, std::numeric_limits<qsizetype>::max(), Framing::Framed);
}

void OnStopClicked(const ReadingControls &controls, SpeechSynth &speech) {
    speech.Stop();
    controls.session->End(ReadingSession::Ending::Stopped);
}

void OnPauseClicked(const ReadingControls &controls, SpeechSynth &speech) {
    if (!IsReading(controls))
        return;
    if (controls.session->Current() == ReadingSession::State::Reading) {
        speech.Pause();
        controls.session->Pause();
    } else {
        speech.Resume();
        controls.session->Resume();
    }
}

void OnTextContextMenuRequested(const ReadingControls &controls, SpeechSynth &speech,
                                const QPoint &position) {
    QMenu *menu = controls.文本->createStandardContextMenu(position);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    const bool idle = !IsReading(controls);
    QAction *fromCursor = menu->addAction(QStringLiteral("从光标处朗读"));
    fromCursor->setEnabled(idle);
    QObject::connect(fromCursor, &QAction::triggered, controls.文本,
                     [controls, &speech] { OnReadFromCursorTriggered(controls, speech); });
    if (controls.文本->textCursor().hasSelection()) {
        QAction *selection = menu->addAction(QStringLiteral("朗读选中的文字"));
        selection->setEnabled(idle);
        QObject::connect(selection, &QAction::triggered, controls.文本,
                         [controls, &speech] { OnReadSelectionTriggered(controls, speech); });
    }
    menu->popup(controls.文本->viewport()->mapToGlobal(position));
}

void OnReadFromCursorTriggered(const ReadingControls &controls, SpeechSynth &speech) {
    if (IsReading(controls))
        return;
    const QTextCursor cursor = controls.文本->textCursor();
    // With a selection, from where it starts.
    ReadPart(controls, speech, cursor.selectionStart(), std::numeric_limits<qsizetype>::max(),
             Framing::Unframed);
}

void OnReadSelectionTriggered(const ReadingControls &controls, SpeechSynth &speech) {
    if (IsReading(controls))
        return;
    const QTextCursor cursor = controls.文本->textCursor();
    ReadPart(controls, speech, cursor.selectionStart(), cursor.selectionEnd(), Framing::Unframed);
}

void OnReadKeyPressed(const ReadingControls &controls, SpeechSynth &speech) {
    if (IsReading(controls))
        return;
    if (controls.文本->textCursor().hasSelection())
        OnReadSelectionTriggered(controls, speech);
    else
        OnReadClicked(controls, speech);
}

void OnPauseKeyPressed(const ReadingControls &controls, SpeechSynth &speech) {
    if (IsReading(controls))
        OnPauseClicked(controls, speech);
}

void OnStopKeyPressed(const ReadingControls &controls, SpeechSynth &speech) {
    if (IsReading(controls))
        OnStopClicked(controls, speech);
}

void OnOutsideTextRequested(const ReadingControls &controls, SpeechSynth &speech,
                            const QString &text) {
    if (text.isEmpty()) {
        ShowNothingToRead(controls);
        return;
    }
    // Nothing of the box is being read, so nothing in it is marked.
    Speak(controls, speech, {text, false}, Framing::Unframed);
}

void OnReadingEvent(const ReadingControls &controls, const ReadingEvent &event) {
    if (!IsReading(controls))
        return;
    switch (event.kind) {
    case ReadingEvent::Kind::Sentence:
        controls.highlight->ShowSentence(event.start, event.end);
        break;
    case ReadingEvent::Kind::Ended:
        controls.session->End(ReadingSession::Ending::Finished);
        break;
    }
}

void OnSoundOutputFailed(const ReadingControls &controls, bool &told) {
    // The failure may come in after the user stopped the reading already.
    if (IsReading(controls))
        controls.session->End(ReadingSession::Ending::Stopped);
    if (told)
        return;
    told = true;
    controls.facilities->messageBoxes->Tell(controls.window, NoSoundOutputText, QString(),
                                            MessageBoxes::Icon::Warning);
}
