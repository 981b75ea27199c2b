// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct FileDialogUnit;
struct ReadingControls;
class SpeechSynth;

// Renders the bare content of the text box into a sound file the user names, in the format
// its suffix or the chosen filter says, tagged with the text's first line and the voice. The window
// stays responsive: the handler waits in a modal progress dialog with a Cancel button
// and returns once the file is complete or the export was cancelled.
void OnExportClicked(const ReadingControls &controls, FileDialogUnit &声音, SpeechSynth &speech);

// Said when the engine found no voice data to render with, which no folder or disk can mend.
inline const QString NoVoiceDataText = QStringLiteral(
    "声音文件导出失败：朗读引擎没有可用的语音数据。\n\n请安装 espeak-ng-data 后再试。");
