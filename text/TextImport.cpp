// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextImport.h"

#include "platform/Facilities.h"
#include "platform/WindowWait.h"
#include "text/FileDecode.h"
#include "text/TextFiles.h"
#include "text/TextFill.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// Of the bar, the share that stands for reading the file; filling the box takes the rest.
constexpr double ReadShare = 0.3;

// The box at the end of an import: open to typing again, as it was before.
void Reopen(const QPointer<QPlainTextEdit> &box, bool wasReadOnly) {
    if (box)
        box->setReadOnly(wasReadOnly);
}

void FillBox(WindowWait *wait, QPlainTextEdit &box, QString text, bool wasReadOnly) {
    auto *fill = new TextFill(box, std::move(text), wait);
    QObject::connect(fill, &TextFill::Progressed, wait, [wait](double share) {
        wait->SetProgress(ReadShare + (1.0 - ReadShare) * share);
    });
    QObject::connect(wait, &WindowWait::cancelRequested, fill, &TextFill::Stop);
    QObject::connect(fill, &TextFill::Ended, wait, [wait, box = QPointer(&box), wasReadOnly] {
        if (wait->End())
            Reopen(box, wasReadOnly);
    });
    fill->Start();
}

} // namespace

void OnImportClicked(Facilities &facilities, QWidget *window, FileDialogUnit &dialog,
                     QPlainTextEdit &box, ImportedFile &imported) {
    if (!facilities.fileDialogs->Show(window, dialog))
        return;
    imported.Release();
    auto file = std::make_shared<QFile>(dialog.fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        ReportFileFailure(*facilities.messageBoxes, window,
                          QStringLiteral("无法打开文件，内容未导入："), *file);
        return;
    }
    imported.Hold(file);

    // Nothing typed meanwhile is lost under the text that comes in, nor mixed into it.
    const bool wasReadOnly = box.isReadOnly();
    box.setReadOnly(true);
    auto *wait =
        new WindowWait(window ? window : &box, {QStringLiteral("导入外部文本"),
                                                QStringLiteral("正在导入文本……"), true, false});
    auto *decode = new FileDecode(file, wait);
    QObject::connect(decode, &FileDecode::Progressed, wait,
                     [wait](double share) { wait->SetProgress(ReadShare * share); });
    QObject::connect(wait, &WindowWait::cancelRequested, decode, &FileDecode::Cancel);
    QObject::connect(decode, &FileDecode::Ended, wait,
                     [wait, decode, file, &boxes = *facilities.messageBoxes, window,
                      box = QPointer(&box), wasReadOnly] {
                         if (decode->Failed() || decode->Cancelled() || !box) {
                             if (!wait->End())
                                 return;
                             Reopen(box, wasReadOnly);
                             if (decode->Failed())
                                 ReportFileFailure(boxes, window,
                                                   QStringLiteral("无法读取文件，内容未导入："),
                                                   *file);
                             return;
                         }
                         FillBox(wait, *box, decode->TakeText(), wasReadOnly);
                         // Its worker is done; what it read is in the fill now.
                         decode->deleteLater();
                     });
    decode->Start();
}
