// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ReadingStatus.h"

#include "platform/CompactButton.h"
#include "reading/ReadAloud.h"
#include "reading/ReadingControls.h"
#include "reading/ReadingSession.h"
#include "reading/ReadingSpeed.h"
#include "text/TextContent.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

struct StatusRow {
    bool readEnabled;
    bool textEmpty;
    bool stopEnabled;
    const char16_t *status;
};

// Reading with text, idle without text, idle with text. Reading without text has no
// status of its own: the caption then stays as it is.
constexpr StatusRow StatusRows[] = {
    {false, false, true, u"正在朗读中……"},
    {true, true, false, u"请输入需要阅读的文字"},
    {true, false, false, u"点击 开始朗读 即可开始朗读内容"},
};

QStringList ReplaceableCaptions(const ReadingControls &controls, StatusTrigger trigger) {
    QStringList captions = {SpeedText(controls.速度->value()), NormalSpeedText};
    if (trigger == StatusTrigger::ContentChanged)
        captions << QStringLiteral("请输入需要阅读的文字") << QStringLiteral("朗读已终止！")
                 << QStringLiteral("朗读完毕！");
    return captions;
}

bool RowHolds(const ReadingControls &controls, const StatusRow &row) {
    // 开始朗读 is offered exactly when no reading runs, 停止朗读 exactly while one does.
    const bool idle = controls.session->Current() == ReadingSession::State::Idle;
    return idle == row.readEnabled && IsContentEmpty(*controls.文本) == row.textEmpty &&
           !idle == row.stopEnabled;
}

// A paused reading is still a reading, and says that it is paused.
QString StatusOf(const ReadingControls &controls, const StatusRow &row) {
    if (!row.readEnabled && controls.session->Current() == ReadingSession::State::Paused)
        return QStringLiteral("朗读已暂停");
    return QString::fromUtf16(row.status);
}

} // namespace

void RefreshReadingStatus(const ReadingControls &controls, StatusTrigger trigger) {
    for (const QString &replaceable : ReplaceableCaptions(controls, trigger)) {
        for (const StatusRow &row : StatusRows) {
            if (controls.标签1->text() == replaceable && RowHolds(controls, row))
                controls.标签1->setText(StatusOf(controls, row));
        }
    }
}
