#include "app/GlobalState.h"
#include "app/MainWindow.h"
#include "app/Translations.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tovik"));
    InstallChineseTranslations(application);

    InitGlobalState();
    {
        // The run ends when the main window is gone, whatever other window is still open.
        auto *window = new MainWindow(*Globals().SpeechObject);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &QObject::destroyed, &application, &QCoreApplication::quit);
        window->show();
        application.exec();
    }
    ReleaseGlobalState();
    return 0;
}
