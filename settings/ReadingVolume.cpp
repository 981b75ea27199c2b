// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ReadingVolume.h"

#include "platform/IniFile.h"
#include "platform/MessageBoxes.h"
#include "platform/Mixer.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <optional>

namespace {

const QString VolumeSection = QStringLiteral("Sound");
const QString VolumeKey = QStringLiteral("size");

// Full volume is 65000, not the scale's 65535.
constexpr int LevelPerVolumeStep = 650;

// Nothing when the volume was never stored: a first start must not read that as 0 and
// mute the whole computer.
std::optional<int> StoredVolume(const Paths &paths) {
    const std::optional<QString> stored =
        IniFile::Find(paths.SettingsFile(), VolumeSection, VolumeKey);
    if (!stored)
        return std::nullopt;
    return NumberText::ToInteger(*stored);
}

// The system's present volume on the 0..100 scale, or nothing when the mixer cannot tell.
std::optional<int> SystemVolume(Mixer &mixer) {
    if (!mixer.OpenMasterVolume())
        return std::nullopt;
    const int level = mixer.Level();
    mixer.Close();
    if (level < 0)
        return std::nullopt;
    // Truncated, like every number the program converts: a system at 70 % (level 45874)
    // then shows 70, which is what the desktop's own volume control says.
    return std::clamp(level / LevelPerVolumeStep, 0, 100);
}

} // namespace

bool IsVolumeStored(const Paths &paths) {
    return StoredVolume(paths).has_value();
}

QString VolumeText(int volume) {
    return QStringLiteral("当前音量：") + QString::number(volume);
}

void SetSystemVolume(Mixer &mixer, int volume, MessageBoxPresenter &boxes, QWidget *window) {
    if (!mixer.OpenMasterVolume()) {
        boxes.Tell(window, MixerFailureText, QString(), MessageBoxes::Icon::Warning);
        return;
    }
    const int level = volume * LevelPerVolumeStep;
    mixer.SetLevels(level, level);
    mixer.Close();
}

void ApplyStoredVolume(const Paths &paths, Mixer &mixer, MessageBoxPresenter &boxes,
                       QWidget *window) {
    const std::optional<int> stored = StoredVolume(paths);
    if (!stored)
        return;
    // A hand-edited value outside the slider's range must not reach the mixer as a level
    // beyond its scale.
    SetSystemVolume(mixer, std::clamp(*stored, 0, 100), boxes, window);
}

void OnVolumeSliderChanged(const VolumeControls &controls) {
    // The box of a failed mixer lets events through, so the slider may have moved on by
    // the time each step reads it.
    SetSystemVolume(*controls.系统音量1, controls.滑块条1->value() - 1, *controls.boxes,
                    controls.window);
    controls.标签3->setText(VolumeText(controls.滑块条1->value() - 1));
    IniFile::Write(controls.paths->SettingsFile(), VolumeSection, VolumeKey,
                   QString::number(controls.滑块条1->value() - 1));
}

void RestoreVolumeSlider(const VolumeControls &controls) {
    // Never stored: the slider shows what the system plays at now, and the reading of a
    // missing value (0) only when the mixer cannot tell.
    std::optional<int> volume = StoredVolume(*controls.paths);
    if (!volume)
        volume = SystemVolume(*controls.系统音量1);
    {
        const QSignalBlocker quiet(controls.滑块条1);
        // The slider keeps the position within 1..101; held here first so that a huge
        // stored number cannot overflow on the way.
        controls.滑块条1->setValue(std::clamp(volume.value_or(0), -1, 101) + 1);
    }
    controls.标签3->setText(VolumeText(controls.滑块条1->value() - 1));
}
