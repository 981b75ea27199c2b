#pragma once

#include <QString>

struct FileDialogUnit;
struct ReadingControls;
class SpeechSynth;

// Renders the bare content of the text box into a WAV file the user names. The window
// stays responsive: the handler waits in a modal progress dialog with a Cancel button
// and returns once the file is complete or the export was cancelled.
void OnExportClicked(const ReadingControls &controls, FileDialogUnit &声音, SpeechSynth &speech);

// Said when the engine found no voice data to render with, which no folder or disk can mend.
inline const QString NoVoiceDataText = QStringLiteral(
    "声音文件导出失败：朗读引擎没有可用的语音数据。\n\n请安装 espeak-ng-data 后再试。");
