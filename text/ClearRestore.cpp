// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ClearRestore.h"

#include "platform/MessageBoxes.h"
#include "platform/WindowWait.h"
#include "text/TextBackup.h"
#include "text/TextContent.h"

#include <QFutureWatcher>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>

namespace {

// Ends `wait` and runs `then` with the result once `future` has its result.
template <typename Result, typename Then>
void WhenReady(WindowWait *wait, const QFuture<Result> &future, Then then) {
    auto *watcher = new QFutureWatcher<Result>(wait);
    QObject::connect(watcher, &QFutureWatcherBase::finished, wait, [wait, watcher, then] {
        if (wait->End())
            then(watcher->result());
    });
    watcher->setFuture(future);
}

} // namespace

void OnClearClicked(const QString &backupFile, MessageBoxPresenter &boxes, QWidget *window,
                    QPlainTextEdit &box) {
    // The text stays in the box until its backup is safely written; a long text takes a
    // while, and the window keeps answering meanwhile (but no one types into the text
    // that is about to go).
    const QFuture<bool> stored = SaveTextBackupInBackground(backupFile, ContentOf(box));
    const int revision = box.document()->revision();
    box.setReadOnly(true);
    auto *wait = new WindowWait(
        window, {QStringLiteral("清空内容"), QStringLiteral("正在备份内容……"), false, false});
    WhenReady(
        wait, stored, [&boxes, window, backupFile, box = QPointer(&box), revision](bool written) {
            box->setReadOnly(false);
            if (!written) {
                boxes.Tell(window,
                           QStringLiteral("无法保存备份文件，内容未清空：\n%1").arg(backupFile),
                           QString(), MessageBoxes::Icon::Warning);
                return;
            }
            // A text put in meanwhile (an import) is not the one backed up: it stays.
            if (box->document()->revision() != revision)
                return;
            box->setPlainText(QString());
            box->setFocus();
        });
}

void OnRestoreClicked(const QString &backupFile, QWidget *window, QPlainTextEdit &box) {
    // The backup of a novel takes seconds to read; the window keeps answering meanwhile.
    const QFuture<QString> text = LoadTextBackupInBackground(backupFile);
    auto *wait = new WindowWait(
        window, {QStringLiteral("还原内容"), QStringLiteral("正在读取备份……"), false, false});
    WhenReady(wait, text,
              [box = QPointer(&box)](const QString &backup) { box->setPlainText(backup); });
}
