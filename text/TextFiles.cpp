// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextFiles.h"

#include "platform/CodePage.h"
#include "platform/Facilities.h"
#include "platform/ProductInfo.h"
#include "platform/ProgramVersion.h"
#include "text/TextContent.h"

#include <QPlainTextEdit>
#include <QSaveFile>

namespace {

// Ends in two CR LF pairs, so the exported body starts after an empty line.
const QString ExportHeader =
    QStringLiteral("谢谢您使用 Quenra朗读助手 " TOVIK_SHOWN_VERSION "！\r\n\r\n");

// The footer opens with two CR LF pairs, an empty line after the body, then the contact address
// from ProductInfo.
QString ExportFooter() {
    return QStringLiteral("\r\n\r\n欢迎您为本程序提出意见！\r\n作者E-mail：") +
           ProductInfo::ContactEmail();
}

} // namespace

void ReportFileFailure(MessageBoxPresenter &boxes, QWidget *window, const QString &what,
                       const QFileDevice &file) {
    // The caller's sentence, the file's name on the next line, then, after an empty line, the
    // system's reason.
    boxes.Tell(window,
               QStringLiteral("%1\n%2\n\n%3").arg(what, file.fileName(), file.errorString()),
               QString(), MessageBoxes::Icon::Warning);
}

QByteArray ExportedTextFile(const QString &content) {
    QString body = content;
    // The box keeps a line break as one character (a soft one from Shift+Enter as
    // U+2028); the file gets CR LF, like its header and footer.
    body.replace(QChar::LineSeparator, u'\n');
    // The separators turn into LF first, so hard and soft breaks alike come out as CR LF here.
    body.replace(u'\n', QStringLiteral("\r\n"));
    // Encoded in one piece, so header, body and footer share the code page.
    return CodePage::Encode(ExportHeader + body + ExportFooter());
}

QList<FileFormat> TextFileFormats() {
    // Shown filter name with its extension.
    return {{QStringLiteral("Quenra朗读文本-TXT"), QStringLiteral("txt")},
            {QStringLiteral("Quenra记录文本-log"), QStringLiteral("log")},
            {QStringLiteral("Quenra字典文本-dic"), QStringLiteral("dic")},
            {QStringLiteral("Quenra批量处理-bat"), QStringLiteral("bat")},
            {QStringLiteral("Quenra配置文本-ini"), QStringLiteral("ini")},
            {QStringLiteral("Quenra安装信息-inf"), QStringLiteral("inf")},
            {QStringLiteral("Quenra层叠样式表-css"), QStringLiteral("css")}};
}

void OnExportTextClicked(Facilities &facilities, QWidget *window, FileDialogUnit &dialog,
                         const QPlainTextEdit &box) {
    // A cancelled dialog writes and reports nothing.
    if (!facilities.fileDialogs->Show(window, dialog))
        return;
    const QByteArray bytes = ExportedTextFile(ContentOf(box));
    QSaveFile file(dialog.fileName);
    // QSaveFile writes aside and replaces the target only in commit(); the chain stops at the
    // first failure, and a short write counts as one.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    // The file's errorString gives the reason for whichever step failed.
    ReportFileFailure(*facilities.messageBoxes, window,
                      QStringLiteral("无法保存文件，文本未导出："), file);
}
