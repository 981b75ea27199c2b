// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/SpeechExport.h"

#include "engine/SpeechSynth.h"
#include "platform/Facilities.h"
#include "platform/WindowWait.h"
#include "reading/ReadingControls.h"
#include "text/TextContent.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>

namespace {

const QString ConfirmationText = QStringLiteral(
    "如果您朗读的文字较多，可能会造成程序因生成文件较大而产生假死的正常现象，所以将需要更长生成的"
    "时间，是否继续？");

// A name typed without a suffix gets the chosen filter's, as the file dialog gives it too.
QString PathWithSuffix(const FileDialogUnit &unit) {
    if (!QFileInfo(unit.fileName).suffix().isEmpty())
        return unit.fileName;
    return unit.fileName + u'.' +
           SoundFormats::Suffix(SoundFormats::ForFile(unit.fileName, unit.filterIndex));
}

// What the user is told once the export has ended.
void TellOutcome(MessageBoxPresenter &boxes, QWidget *window, FileRenderJob::Outcome outcome,
                 const QString &path) {
    switch (outcome) {
    case FileRenderJob::Outcome::WriteFailed:
        boxes.Tell(window,
                   QStringLiteral("声音文件导出失败，未能写入：\n%1\n\n请检查该文件夹是否可写"
                                  "、磁盘空间是否足够。")
                       .arg(path),
                   QString(), MessageBoxes::Icon::Warning);
        return;
    case FileRenderJob::Outcome::HelperEnded:
        boxes.Tell(window, HelperEndedText.arg(path), QString(), MessageBoxes::Icon::Warning);
        return;
    case FileRenderJob::Outcome::NoVoiceData:
        boxes.Tell(window, NoVoiceDataText, QString(), MessageBoxes::Icon::Warning);
        return;
    default:
        // Written, or cancelled by the user: nothing to say.
        return;
    }
}

} // namespace

QList<FileFormat> SoundFileFormats() {
    QList<FileFormat> formats;
    for (const SoundFormat format : SoundFormats::InDialogOrder())
        formats.append({SoundFormats::DialogDescription(format), SoundFormats::Suffix(format)});
    return formats;
}

void OnExportClicked(const ReadingControls &controls, FileDialogUnit &声音, SpeechSynth &speech) {
    MessageBoxPresenter &boxes = *controls.facilities->messageBoxes;
    if (!boxes.Ask(controls.window, ConfirmationText, QStringLiteral("Quenra提示您：")))
        return;
    if (!controls.facilities->fileDialogs->Show(controls.window, 声音))
        return;

    // A reading still playing ends first; the buttons keep their state.
    speech.Stop();
    const QString text = ContentOf(*controls.文本);
    const SoundFileRequest file{
        PathWithSuffix(声音), SoundFormats::ForFile(声音.fileName, 声音.filterIndex),
        SoundTags::ForExport(text, controls.助手->currentText(), QDate::currentDate())};
    const std::shared_ptr<FileRenderJob> job = speech.StartSpeakToFile(0, text, file);
    auto *wait =
        new WindowWait(controls.window, {QStringLiteral("导出声音文件"),
                                         QStringLiteral("正在生成声音文件……"), true, true});
    QObject::connect(job.get(), &FileRenderJob::Progressed, wait, &WindowWait::SetProgress);
    QObject::connect(wait, &WindowWait::cancelRequested, wait, [job] { job->Cancel(); });
    // A window gone meanwhile leaves no rendering behind it.
    QObject::connect(wait, &QObject::destroyed, [job] { job->Cancel(); });
    // The job lives as long as its wait: the connection to its end holds it.
    const auto finished = [&boxes, window = controls.window, wait, job, path = file.path] {
        if (wait->End())
            TellOutcome(boxes, window, job->Result(), path);
    };
    QObject::connect(job.get(), &FileRenderJob::Finished, wait, finished);
    // A job that failed at once ended before anyone listened.
    if (job->IsFinished())
        QMetaObject::invokeMethod(wait, finished, Qt::QueuedConnection);
}
