#include "app/ProgramRun.h"
#include "app/Translations.h"
#include "platform/FontWarmUp.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    FontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.Finish();
    QApplication::setApplicationName(QStringLiteral("tovik"));
    InstallChineseTranslations(application);
    return RunProgram(application);
}
