#include "app/ProgramIdentity.h"
#include "app/ProgramRun.h"
#include "app/Translations.h"
#include "platform/FontWarmUp.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    FontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.Finish();
    SetProgramIdentity();
    InstallChineseTranslations(application);
    return RunProgram(application);
}
