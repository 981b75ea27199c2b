// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings window: its controls, how it opens from the main window, what its three
// buttons, Esc and the close box do to the skin, and how its volume slider drives the
// mixer, the label and the settings file (recording mixers here; the real mixer is
// tried in test_volume).
#include "app/MainWindow.h"
#include "platform/IniFile.h"
#include "platform/ProductInfo.h"
#include "platform/SkinEngine.h"
#include "settings/ReadingVolume.h"
#include "settings/SettingsWindow.h"
#include "settings/SkinCatalogue.h"
#include "settings/Skins.h"
#include "support/LayerCalls.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

#include <optional>

using StoredText = std::optional<QString>;
Q_DECLARE_METATYPE(StoredText)

namespace settings_window_shared {

// The program directory, the main window as the program starts it, and the settings
// window opened from it.
struct Fixture : TestWindow {
    explicit Fixture(const StoredText &skin = std::nullopt, const StoredText &volume = std::nullopt)
        : TestWindow({.open = false, .show = true}) {
        if (skin)
            IniFile::Write(SettingsFile(), QStringLiteral("Skin"), QStringLiteral("qvt"), *skin);
        if (volume)
            IniFile::Write(SettingsFile(), QStringLiteral("Sound"), QStringLiteral("size"),
                           *volume);
        TestWindow::Open();
    }
    ~Fixture() {
        if (SettingsWindow *open = OpenSettingsWindow())
            delete open;
    }

    QString SettingsFile() const { return dir.file(QStringLiteral("Quenra.ini")); }
    StoredText Stored(const char *section, const char *key) const {
        const QString value = IniFile::Read(SettingsFile(), section, key);
        return value.isEmpty() ? StoredText() : StoredText(value);
    }

    SettingsWindow *OpenSettings() {
        QTest::mouseClick(window->Controls().按钮4, Qt::LeftButton);
        return OpenSettingsWindow();
    }

    // Starting the program again: the skin engine starts with the platform's look.
    void Restart() {
        Discard();
        facilities.skins->ApplySkin({});
        TestWindow::Open();
    }

    // The skin in effect: its number, or -1 for none.
    int SkinInEffect() const {
        const QByteArray attached = facilities.skins->AttachedResource();
        const QString sheet =
            attached.isEmpty() ? QString() : SkinEngine::Parse(attached).value().styleSheet;
        if (qApp->styleSheet() != sheet)
            return -2; // the engine's skin and the application's look disagree
        return FindSkinNumber(*facilities.skins).value_or(-1);
    }
};

inline bool WaitClosed() {
    return QTest::qWaitFor([] { return !OpenSettingsWindow(); }, 2000);
}

} // namespace settings_window_shared

using namespace settings_window_shared;

class SettingsWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsAreAsDeclared_data();
    void controlsAreAsDeclared();
    void windowIsFixedModelessAndOwnedByNobody();
    void secondClickOnTheButtonBringsTheOpenWindowForward();
    void openingShowsStoredVolumeAndTheSkinInEffect_data();
    void openingShowsStoredVolumeAndTheSkinInEffect();
    void skinButtonSequences_data();
    void skinButtonSequences();
    void sliderDrivesMixerLabelAndFile_data();
    void sliderDrivesMixerLabelAndFile();
    void failedMixerSaysSoAtEveryStepWhileLabelAndFileFollow();
    void startUpAppliesTheStoredVolumeHeldWithinRange_data();
    void startUpAppliesTheStoredVolumeHeldWithinRange();
};
