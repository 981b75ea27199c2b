#pragma once

#include <QString>

struct ReadingControls;
class SpeechSynth;

// Spoken before and after the content of every reading.
inline const QString OpeningSentence =
    QStringLiteral("欢迎使用Tovik朗读助手！程序即将开始朗读，请稍候。。");
inline const QString ClosingSentence = QStringLiteral("。程序朗读完毕！谢谢您的使用！");

void OnReadClicked(const ReadingControls &controls, SpeechSynth &speech);
void OnStopClicked(const ReadingControls &controls, SpeechSynth &speech);
