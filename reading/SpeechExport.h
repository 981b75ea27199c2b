// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

struct FileDialogUnit;
struct FileFormat;
struct ReadingControls;
class SpeechSynth;

// Renders the bare content of the text box into a sound file the user names, in the format
// its suffix or the chosen filter says, tagged with the text's first line and the voice. The
// engine renders it on its own thread; the handler returns once it has started, the window
// held in a wait with a progress dialog and a Cancel button, and what went wrong (if anything)
// is told once the rendering has signalled its end.
void OnExportClicked(const ReadingControls &controls, FileDialogUnit &声音, SpeechSynth &speech);

// The formats the export dialog offers, in the order of its filters.
QList<FileFormat> SoundFileFormats();

// Said when the engine found no voice data to render with, which no folder or disk can mend.
inline const QString NoVoiceDataText = QStringLiteral(
    "声音文件导出失败：朗读引擎没有可用的语音数据。\n\n请安装 espeak-ng-data 后再试。");

// Said when a render helper ended (or stopped answering) in the middle of an export: no folder
// or disk is to blame, and the earlier file under that name is untouched. %1 is the path.
inline const QString HelperEndedText = QStringLiteral(
    "声音文件导出失败：负责生成声音的辅助程序意外退出，文件未写入：\n%1\n\n原有的同名文件保持不变，"
    "请再试一次。");
