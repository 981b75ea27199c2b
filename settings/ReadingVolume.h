// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class MessageBoxPresenter;
class Mixer;
class Paths;
class QLabel;
class QSlider;
class QWidget;

// The settings window's volume controls. The reading volume is the system volume: the
// speech engine has none of its own.
struct VolumeControls {
    QWidget *window;
    QSlider *滑块条1;
    QLabel *标签3;
    Mixer *系统音量1;
    MessageBoxPresenter *boxes;
    // Where the volume is stored.
    const Paths *paths;
};

inline const QString MixerFailureText = QStringLiteral("系统音量打开失败!,您可能听不到声音!");

// Whether a reading volume was ever stored in the settings file of `paths`, that start-up will
// apply.
bool IsVolumeStored(const Paths &paths);

// "当前音量：" followed by the volume 0..100.
QString VolumeText(int volume);

// Opens the mixer and sets both channels to volume × 650 on the 0..65535 scale; when the
// mixer cannot be opened, says so in a box over `window` and changes nothing.
void SetSystemVolume(Mixer &mixer, int volume, MessageBoxPresenter &boxes, QWidget *window);

// Start-up: the stored volume, held within 0..100, becomes the system volume. A volume
// never stored leaves the system as it is.
void ApplyStoredVolume(const Paths &paths, Mixer &mixer, MessageBoxPresenter &boxes,
                       QWidget *window);

// Every position change of the slider (1..101): sets the system volume, shows the
// volume and stores it, the last two also when the mixer failed.
void OnVolumeSliderChanged(const VolumeControls &controls);

// Opening the settings window: the slider and its label show the stored volume, or the
// system's present volume when none was ever stored. Neither the mixer's level nor the
// file is touched.
void RestoreVolumeSlider(const VolumeControls &controls);
