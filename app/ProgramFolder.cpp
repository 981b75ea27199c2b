// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramFolder.h"

#include "pinyin/MandarinData.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "soundfiles/ParallelRender.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QWidget>
#include <QtGlobal>

#include <memory>

namespace {

const QString NoRenderHelper = QStringLiteral("找不到 tovik-render，导出只用一个处理器核心。");
const QString NoReadingTable =
    QStringLiteral("找不到读音数据（mandarin-readings.bin），普通话将按字朗读。");

// A directory, a file without execute permission or a link that leads nowhere all count as absent.
bool IsProgram(const QString &path) {
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

} // namespace

const QString DamagedReadingTableNote = QStringLiteral(
    "读音数据已损坏，普通话将按字朗读。请重新安装程序以恢复 mandarin-readings.bin。");

// The two checks are independent, so the list holds zero, one or two notes, the render helper's
// first.
QStringList MissingCompanionNotes(const QString &renderHelper, const QString &readingTable) {
    QStringList notes;
    if (!IsProgram(renderHelper))
        notes << NoRenderHelper;
    if (!QFileInfo(readingTable).isFile())
        notes << NoReadingTable;
    return notes;
}

QStringList TellMissingCompanions(const Paths &paths, MessageBoxPresenter &boxes, QWidget *parent) {
    const QString renderHelper = RenderHelpers::BesideProgram(paths.ProgramFolder()).path;
    const QString readingTable = MandarinData::TablePath(paths.ProgramFolder());
    const QStringList notes = MissingCompanionNotes(renderHelper, readingTable);
    for (const QString &note : notes) {
        // Any note other than NoRenderHelper is the reading table's, as only two notes can be
        // produced.
        const QString &path = note == NoRenderHelper ? renderHelper : readingTable;
        qWarning("%s（查找位置：%s）", qUtf8Printable(note), qUtf8Printable(path));
    }
    // All notes go into one box, one per line; nothing is shown when both companions are found.
    if (!notes.isEmpty())
        boxes.Tell(parent, notes.join(u'\n'), QString(), MessageBoxes::Icon::Warning);
    return notes;
}

void CheckReadingTableInBackground(const Paths &paths, MessageBoxPresenter &boxes,
                                   QWidget *window) {
    // Starts as Sound, so the handler stays silent unless the check finds damage. The shared
    // pointer keeps the state alive for both the thread and the handler.
    auto state = std::make_shared<MandarinData::TableState>(MandarinData::TableState::Sound);
    const QString path = MandarinData::TablePath(paths.ProgramFolder());
    QThread *thread =
        QThread::create([state, path] { *state = MandarinData::CheckedTableState(path); });
    // With window as context, the handler runs on the window's thread and is dropped if the window
    // is gone. boxes is captured by reference, so it must outlive the window.
    QObject::connect(thread, &QThread::finished, window, [state, path, &boxes, window] {
        if (*state != MandarinData::TableState::Damaged)
            return;
        qWarning("%s（文件：%s）", qUtf8Printable(DamagedReadingTableNote), qUtf8Printable(path));
        boxes.Tell(window, DamagedReadingTableNote, QString(), MessageBoxes::Icon::Warning);
    });
    // The thread deletes itself once it has finished, so nothing else keeps or frees it.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // A program ended within the check's few milliseconds waits for it, so that nothing it
    // uses is torn down under it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, thread, [thread] { thread->wait(); });
    thread->start(QThread::LowPriority);
}
