// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramIdentity.h"
#include "app/ProgramRun.h"
#include "app/RemoteCommand.h"
#include "app/RunValues.h"
#include "app/Translations.h"
#include "engine/EspeakWarmUp.h"
#include "platform/FontWarmUp.h"
#include "platform/Paths.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <thread>

int main(int argc, char *argv[]) {
    std::jthread fonts(WarmUpFonts);
    // Only a plain start (no arguments) opens the window that waits for the voices; a command
    // for a running copy would only wait for a warm-up it has no use for.
    std::optional<std::jthread> speechData;
    if (argc <= 1)
        speechData.emplace(WarmUpEspeak);
    QApplication application(argc, argv);
    SetProgramIdentity();
    const RemoteRequest request = ParseCommandLine(application.arguments());
    // One copy runs in a session: a second plain start hands over to the first.
    if (request == RemoteRequest::None && BringRunningProgramForward())
        return 0;
    // A plain start makes its speech engine now: eSpeak loads its data on the engine's thread
    // while the fonts and the translations are being prepared, instead of keeping the window
    // waiting for its voice list. The folders are looked up only by a copy that runs: one that
    // hands a command over leaves them alone.
    std::optional<RunValues> run;
    if (request == RemoteRequest::None)
        run.emplace(Paths::LookUp());
    fonts.join();
    switch (request) {
    case RemoteRequest::None:
        break;
    case RemoteRequest::Help:
        std::fputs(qPrintable(UsageText()), stdout);
        return 0;
    case RemoteRequest::Unknown:
        std::fputs(qPrintable(UsageText()), stderr);
        return 2;
    default:
        if (SendToRunningProgram(request))
            return 0;
        // Nothing runs: there is nothing to pause or stop, but a text to read starts the
        // program, which then reads it.
        if (!StartsProgram(request))
            return 0;
        break;
    }
    InstallChineseTranslations(application);
    if (!run)
        run.emplace(Paths::LookUp());
    return RunProgram(application, *run, {}, MethodOf(request));
}
