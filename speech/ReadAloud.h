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
// The engine found no sound output to read to: the reading is over, and the first time
// in a run the user is told why (`told` remembers it).
void OnSoundOutputFailed(const ReadingControls &controls, bool &told);

inline const QString NoSoundOutputText = QStringLiteral(
    "无法朗读：没有找到可以播放声音的设备。\n\n请检查声卡、耳机或声音服务（PulseAudio / "
    "PipeWire）是否正常，然后再点击 开始朗读。导出声音文件不受影响。");
