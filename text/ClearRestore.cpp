// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ClearRestore.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgressWait.h"
#include "text/TextBackup.h"
#include "text/TextContent.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {
template <typename Result> bool IsReady(const std::shared_future<Result> &result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
} // namespace

void OnClearClicked(const QString &backupFile, MessageBoxPresenter &boxes, QWidget *window,
                    QPlainTextEdit &box) {
    // The text stays in the box until its backup is safely written; a long text takes a
    // while, and the window keeps answering meanwhile (but no one types into the text
    // that is about to go).
    std::shared_future<bool> stored = SaveTextBackupInBackground(backupFile, ContentOf(box));
    const int revision = box.document()->revision();
    box.setReadOnly(true);
    WaitWithProgress(window, {QStringLiteral("清空内容"),
                              QStringLiteral("正在备份内容……"),
                              [&] { return IsReady(stored); },
                              {},
                              {}});
    box.setReadOnly(false);
    if (!stored.get()) {
        boxes.Tell(window, QStringLiteral("无法保存备份文件，内容未清空：\n%1").arg(backupFile),
                   QString(), MessageBoxes::Icon::Warning);
        return;
    }
    // A text put in meanwhile (an import) is not the one backed up: it stays.
    if (box.document()->revision() != revision)
        return;
    box.setPlainText(QString());
    box.setFocus();
}

void OnRestoreClicked(const QString &backupFile, QWidget *window, QPlainTextEdit &box) {
    // The backup of a novel takes seconds to read; the window keeps answering meanwhile.
    std::shared_future<QString> text = LoadTextBackupInBackground(backupFile);
    WaitWithProgress(window, {QStringLiteral("还原内容"),
                              QStringLiteral("正在读取备份……"),
                              [&] { return IsReady(text); },
                              {},
                              {}});
    box.setPlainText(text.get());
}
