// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/StatusLine.h"

#include "reading/ReadingSpeed.h"

#include <QLabel>

namespace {

constexpr int NormalSpeedPosition = 25;

QString TextOf(StatusLine::Message message) {
    switch (message) {
    case StatusLine::Message::PleaseType:
        return QStringLiteral("请输入需要阅读的文字");
    case StatusLine::Message::ClickToRead:
        return QStringLiteral("点击 开始朗读 即可开始朗读内容");
    case StatusLine::Message::Reading:
        return QStringLiteral("正在朗读中……");
    case StatusLine::Message::Paused:
        return QStringLiteral("朗读已暂停");
    case StatusLine::Message::Finished:
        return QStringLiteral("朗读完毕！");
    case StatusLine::Message::Stopped:
        return QStringLiteral("朗读已终止！");
    case StatusLine::Message::NormalSpeed:
        return NormalSpeedText;
    case StatusLine::Message::Speed:
        break;
    }
    return QString();
}

} // namespace

StatusLine::StatusLine(QLabel *label, Message shown) : label_(label), shown_(shown) {
    label_->setText(TextOf(shown));
}

void StatusLine::Show(Message message) {
    shown_ = message;
    label_->setText(TextOf(message));
}

void StatusLine::ShowSpeed(int position) {
    if (position == NormalSpeedPosition) {
        Show(Message::NormalSpeed);
        return;
    }
    shown_ = Message::Speed;
    speedPosition_ = position;
    label_->setText(SpeedText(position));
}
