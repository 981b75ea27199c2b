/*
 * Exports the text box content to a sound file. The user confirms and names the file, any reading
 * in progress is stopped, and an engine job renders the file while a modal progress dialog keeps
 * events flowing. Only a failure the user did not cause by cancelling is reported.
 * WaitWithProgress polls the job instead of being signalled, so the job needs nothing from Qt.
 */
#include "speech/SpeechExport.h"

#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "speech/ReadingControls.h"
#include "speech/SpeechSynth.h"
#include "text/TextContent.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace {

const QString ConfirmationText = QStringLiteral(
    "如果您朗读的文字较多，可能会造成程序因生成文件较大而产生假死的正常现象，所以将需要更长生成的"
    "时间，是否继续？");

// Keeps the window alive while the engine renders: shows the share rendered, offers
// Cancel, and returns when the job has finished. True when the user cancelled.
bool WaitWithProgress(QWidget *window, FileRenderJob &job) {
    QProgressDialog progress(QStringLiteral("正在生成声音文件……"), QStringLiteral("取消"), 0, 100,
                             window);
    progress.setWindowTitle(QStringLiteral("导出声音文件"));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only if the job is still running after 300 ms, so short exports never
    // flash it.
    progress.setMinimumDuration(300);
    // Without these two settings, reaching 100 would hide or reset the dialog while the job is
    // still finishing. The loop ends only when the job reports it is finished.
    progress.setAutoReset(false);
    progress.setAutoClose(false);

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (job.IsFinished()) {
            loop.quit();
            return;
        }
        // Progress() is a fraction scaled to the 0–100 range, so 0.42 shows 42.
        progress.setValue(static_cast<int>(job.Progress() * 100));
    });
    bool cancelled = false;
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        // Cancelling only asks the job to stop. The loop keeps running until the poll sees it
        // finished.
        job.Cancel();
    });
    poll.start(30);
    // A job that is already done skips the loop, because no tick would come to quit it.
    if (!job.IsFinished())
        loop.exec();
    // Even after the loop has quit, this waits for the job, so nothing is still rendering when the
    // result is read.
    job.WaitFinished();
    return cancelled;
}

} // namespace

void OnExportClicked(const ReadingControls &controls, FileDialogUnit &声音, SpeechSynth &speech) {
    if (MessageBoxes::Show(controls.window, ConfirmationText, QStringLiteral("Quenra提示您："),
                           MessageBoxes::IconQuestion | MessageBoxes::YesNo) !=
        MessageBoxes::Answer::Yes)
        return;
    if (!FileDialogs::Show(controls.window, 声音))
        return;

    // A reading still playing ends first; the buttons keep their state.
    speech.Stop();
    // Unlike a reading, the file gets the bare content without the opening and closing sentences.
    auto job = speech.StartSpeakToFile(0, ContentOf(*controls.文本), 声音.fileName);
    const bool cancelled = WaitWithProgress(controls.window, *job);
    // A cancelled export leaves nothing to report, even though it did not succeed.
    if (job->Succeeded() || cancelled)
        return;
    MessageBoxes::Show(controls.window,
                       QStringLiteral("声音文件导出失败，未能写入：\n%1\n\n请检查该文件夹是否可写、"
                                      "磁盘空间是否足够。")
                           .arg(声音.fileName),
                       QString(), MessageBoxes::IconWarning);
}
