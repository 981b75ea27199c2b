#include "text/ClearRestore.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgramDirectory.h"
#include "text/TextBackup.h"
#include "text/TextContent.h"

#include <QPlainTextEdit>

void OnClearClicked(QWidget *window, QPlainTextEdit &box) {
    if (!SaveTextBackup(ContentOf(box))) {
        MessageBoxes::Show(window,
                           QStringLiteral("无法保存备份文件，内容未清空：\n%1")
                               .arg(ProgramDirectory::TextBackupFile()),
                           QString(), MessageBoxes::IconWarning);
        return;
    }
    box.setPlainText(QString());
    box.setFocus();
}

void OnRestoreClicked(QPlainTextEdit &box) {
    box.setPlainText(LoadTextBackup());
}
