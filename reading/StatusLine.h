// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;

// What the status line (标签1) says. Which message it shows decides what may replace it, so
// that is kept here and the label only draws it: nothing reads the label's text back.
class StatusLine {
public:
    enum class Message {
        PleaseType,  // 请输入需要阅读的文字
        ClickToRead, // 点击 开始朗读 即可开始朗读内容
        Reading,     // 正在朗读中……
        Paused,      // 朗读已暂停
        Finished,    // 朗读完毕！
        Stopped,     // 朗读已终止！
        Speed,       // 朗读速度：N, for a slider position other than the normal one
        NormalSpeed, // 朗读速度：正常速度
    };

    StatusLine(QLabel *label, Message shown);

    void Show(Message message);
    // The speed text of a slider position; the normal position has a text of its own.
    void ShowSpeed(int position);

    Message Shown() const { return shown_; }
    // The slider position whose speed text is shown, while one is.
    int SpeedPosition() const { return speedPosition_; }

private:
    QLabel *label_;
    Message shown_;
    int speedPosition_ = 0;
};
