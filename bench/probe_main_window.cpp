// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the real program, up to its main window first exposed on screen (fading
// in or not): the entry's own steps, then "mapped" and an immediate exit.
#include "ExposeReporter.h"
#include "app/MainWindow.h"
#include "app/ProgramIdentity.h"
#include "app/ProgramRun.h"
#include "app/RunValues.h"
#include "app/Translations.h"
#include "engine/EspeakWarmUp.h"
#include "platform/FontWarmUp.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QWindow>

#include <thread>

int main(int argc, char *argv[]) {
    std::jthread fonts(WarmUpFonts);
    std::jthread speechData(WarmUpEspeak);
    QApplication application(argc, argv);
    SetProgramIdentity();
    RunValues run(Paths::LookUp());
    fonts.join();
    InstallChineseTranslations(application);
    ExposeReporter reporter;
    return RunProgram(application, run, [&reporter](MainWindow &window) {
        window.winId();
        window.windowHandle()->installEventFilter(&reporter);
    });
}
