// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Mixer.h"
#include "settings/ReadingVolume.h"

#include <QWidget>

#include <memory>

struct Facilities;
class Paths;
class QCheckBox;
class SkinAttacher;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

// The settings window "设置": skin choice, reading volume and the version lines. A window
// of its own, without owner, created afresh at every opening and destroyed on closing.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(Facilities &facilities);
    ~SettingsWindow() override;

    QLabel *标签1;
    QComboBox *组合框1;
    QCheckBox *选择框1;
    QLabel *标签2;
    QSlider *滑块条1;
    QLabel *标签3;
    QGroupBox *分组框1;
    QPushButton *按钮1;
    QPushButton *按钮2;
    QPushButton *按钮3;
    std::unique_ptr<Mixer> 系统音量1;
    QLabel *标签4;
    QLabel *标签5;
    QLabel *标签6;

private:
    void DeclareControls();
    void WireEvents();
    void RunCreationSequence();

    Facilities &facilities_;
    VolumeControls volume_;
};

// The click on the main window's 设置 button: opens the settings window, or brings the
// one already open to the front. Returns it.
SettingsWindow *ShowSettingsWindow(Facilities &facilities);

// The open settings window, if any.
SettingsWindow *OpenSettingsWindow();

// "应 用": puts the chosen skin into effect; the window stays open and nothing is written.
void OnApplySkinClicked(QComboBox &skinList, SkinAttacher &engine);
// "确 定": as "应 用", then stores the choice (-1 for none) in the settings file of `paths`
// and closes the window.
void OnConfirmSkinClicked(QComboBox &skinList, QWidget &window, SkinAttacher &engine,
                          const Paths &paths);
