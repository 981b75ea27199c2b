#include "text/ClearRestore.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgramDirectory.h"
#include "platform/ProgressWait.h"
#include "text/TextBackup.h"
#include "text/TextContent.h"

#include <QPlainTextEdit>
#include <QTextDocument>

void OnClearClicked(QWidget *window, QPlainTextEdit &box) {
    // The text stays in the box until its backup is safely written; a long text takes a
    // while, and the window keeps answering meanwhile (but no one types into the text
    // that is about to go).
    std::shared_future<bool> stored = SaveTextBackupInBackground(ContentOf(box));
    const int revision = box.document()->revision();
    box.setReadOnly(true);
    WaitWithProgress(
        window,
        {QStringLiteral("清空内容"),
         QStringLiteral("正在备份内容……"),
         [&] { return stored.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
         {},
         {}});
    box.setReadOnly(false);
    if (!stored.get()) {
        MessageBoxes::Show(window,
                           QStringLiteral("无法保存备份文件，内容未清空：\n%1")
                               .arg(ProgramDirectory::TextBackupFile()),
                           QString(), MessageBoxes::IconWarning);
        return;
    }
    // A text put in meanwhile (an import) is not the one backed up: it stays.
    if (box.document()->revision() != revision)
        return;
    box.setPlainText(QString());
    box.setFocus();
}

void OnRestoreClicked(QPlainTextEdit &box) {
    box.setPlainText(LoadTextBackup());
}
