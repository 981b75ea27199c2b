/*
 * Runs the main window's one-time preparation through its public accessors. It fills the voice
 * list and starts the fade-in, then writes the welcome text and selects and attaches the stored
 * skin. It then installs the tray icon and restores the stored speed and volume.
 */
#include "app/MainWindowInit.h"

#include "app/Fade.h"
#include "app/MainWindow.h"
#include "app/TrayIcon.h"
#include "app/VoiceList.h"
#include "platform/Facilities.h"
#include "settings/ReadingVolume.h"
#include "settings/Skins.h"
#include "speech/ReadingSpeed.h"

#include <QPlainTextEdit>

namespace {
const QString WelcomeText = QStringLiteral("欢迎使用Tovik朗读助手！\n\n您使用的当前版本为 V1.2\n\n"
                                           "请您点击 设置 查看是否有最新版本。\n\n谢谢您的使用！");
} // namespace

void OnMainWindowCreated(MainWindow &window) {
    FillVoiceList(window.Speech(), *window.Controls().助手);
    StartFadeIn(window);
    const QString storedSkin = ReadStoredSkinNumber();
    // Replaces whatever was there: the backup is the only way back to an earlier text.
    window.Controls().文本->setPlainText(WelcomeText);
    SelectStoredSkin(storedSkin);
    // Selection comes first, so attaching takes the stored skin as the current one.
    AttachCurrentSkin(*window.Outside().skins);
    InstallTrayIcon(window);
    RestoreStoredSpeed(window.Reading(), window.Speech());
    ApplyStoredVolume(*window.Controls().系统音量1, *window.Outside().messageBoxes, &window);
}
