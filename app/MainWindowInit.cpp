#include "app/MainWindowInit.h"

#include "app/MainWindow.h"
#include "app/VoiceList.h"

void OnMainWindowCreated(MainWindow &window) { FillVoiceList(window.Speech(), *window.助手); }
