// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct ReadingControls;
struct ReadingEvent;
class QPoint;
class SpeechSynth;

// Spoken before and after a reading of the whole box (开始朗读, F5 without a selection). A
// reading of the selection, from the cursor or of another program's text has neither: it
// starts with its text at once.
inline const QString OpeningSentence =
    QStringLiteral("欢迎使用Tovik朗读助手！程序即将开始朗读，请稍候。。");
inline const QString ClosingSentence = QStringLiteral("。程序朗读完毕！谢谢您的使用！");

inline const QString PauseCaption = QStringLiteral("暂停朗读");
inline const QString ResumeCaption = QStringLiteral("继续朗读");

void OnReadClicked(const ReadingControls &controls, SpeechSynth &speech);
void OnStopClicked(const ReadingControls &controls, SpeechSynth &speech);
void OnPauseClicked(const ReadingControls &controls, SpeechSynth &speech);
// The text box's context menu: its own entries, then reading from the cursor and reading
// the selection.
void OnTextContextMenuRequested(const ReadingControls &controls, SpeechSynth &speech,
                                const QPoint &position);
void OnReadFromCursorTriggered(const ReadingControls &controls, SpeechSynth &speech);
void OnReadSelectionTriggered(const ReadingControls &controls, SpeechSynth &speech);
// F5 reads the selection if there is one, else the whole text; F6 pauses or goes on; F7 stops.
void OnReadKeyPressed(const ReadingControls &controls, SpeechSynth &speech);
void OnPauseKeyPressed(const ReadingControls &controls, SpeechSynth &speech);
void OnStopKeyPressed(const ReadingControls &controls, SpeechSynth &speech);
// A text from outside the box (another program's selection, the clipboard) is read at once,
// without the opening and closing sentences, with the same status and buttons; the box and the
// backup are left as they are.
void OnOutsideTextRequested(const ReadingControls &controls, SpeechSynth &speech,
                            const QString &text);
// What the engine tells of the reading in progress: the sentence now heard, or its end.
void OnReadingEvent(const ReadingControls &controls, const ReadingEvent &event);
// The engine found no sound output to read to: the reading is over, and the first time
// in a run the user is told why (`told` remembers it).
void OnSoundOutputFailed(const ReadingControls &controls, bool &told);

inline const QString NoSoundOutputText = QStringLiteral(
    "无法朗读：没有找到可以播放声音的设备。\n\n请检查声卡、耳机或声音服务（PulseAudio / "
    "PipeWire）是否正常，然后再点击 开始朗读。导出声音文件不受影响。");
