#include "app/ProgramRun.h"

#include "app/GlobalState.h"
#include "app/MainWindow.h"
#include "platform/Mixer.h"

#include <QApplication>

int RunProgram(QApplication &application, const std::function<void(MainWindow &)> &beforeShow) {
    Mixers::OpenAheadOfTime();
    InitGlobalState();
    {
        auto *window = new MainWindow(*Globals().SpeechObject);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &QObject::destroyed, &application, &QCoreApplication::quit);
        if (beforeShow)
            beforeShow(*window);
        window->show();
        application.exec();
    }
    ReleaseGlobalState();
    return 0;
}
