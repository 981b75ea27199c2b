// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramRun.h"

#include "app/MainWindow.h"
#include "app/ProgramFolder.h"
#include "app/ReadingServiceThread.h"
#include "app/RunValues.h"
#include "app/TerminationSignal.h"
#include "platform/AfterFirstFrame.h"
#include "platform/Facilities.h"
#include "platform/Mixer.h"
#include "settings/ReadingVolume.h"
#include "text/TextBackup.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>

// Off unless asked for (QT_LOGGING_RULES="tovik.startup.info=true"): scripts/fresh-check
// learns from it that a new machine got as far as the main window.
namespace {
Q_LOGGING_CATEGORY(startupLog, "tovik.startup", QtWarningMsg)
}

int RunProgram(QApplication &application, RunValues &run,
               const std::function<void(MainWindow &)> &beforeShow, const QString &firstRequest) {
    // Only a stored volume needs the mixer at start-up; otherwise opening it would only take
    // a core from the window's first appearance.
    if (IsVolumeStored(run.Folders()))
        Mixers::OpenAheadOfTime();
    Facilities facilities = MachineFacilities(run.Folders());
    {
        auto *window = new MainWindow(run.Speech(), facilities);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &QObject::destroyed, &application, &QCoreApplication::quit);
        CloseOnTerminationSignal(*window);
        if (beforeShow)
            beforeShow(*window);
        // Answers on a thread of its own and outlives the window. Published once the window is
        // on screen: connecting to the session bus need not delay its first frame.
        ReadingServiceThread service(*window);
        AfterFirstFrame(*window, *window, [&service] { service.Publish(); });
        window->show();
        qCInfo(startupLog) << "main window shown";
        // A program folder copied by hand may lack the render helper or the reading table, and
        // the table may be damaged: the user hears of it once, when the window is up.
        QTimer::singleShot(0, window, [window, &facilities] {
            CheckReadingTableInBackground(facilities.paths, *facilities.messageBoxes, window);
            TellMissingCompanions(facilities.paths, *facilities.messageBoxes, window);
        });
        if (!firstRequest.isEmpty())
            service.Call(firstRequest);
        application.exec();
    }
    // The backups asked for last land before the program ends.
    WaitForTextBackups();
    return 0;
}
