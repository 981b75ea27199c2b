#include "settings/ReadingVolume.h"

#include "platform/IniFile.h"
#include "platform/MessageBoxes.h"
#include "platform/Mixer.h"
#include "platform/NumberText.h"
#include "platform/ProgramDirectory.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace {

const QString VolumeSection = QStringLiteral("Sound");
const QString VolumeKey = QStringLiteral("size");

// Full volume is 65000, not the scale's 65535.
constexpr int LevelPerVolumeStep = 650;

int StoredVolume() {
    return NumberText::ToInteger(
        IniFile::Read(ProgramDirectory::SettingsFile(), VolumeSection, VolumeKey));
}

} // namespace

QString VolumeText(int volume) {
    return QStringLiteral("当前音量：") + QString::number(volume);
}

void SetSystemVolume(Mixer &mixer, int volume, QWidget *window) {
    if (!mixer.MixerOpen(Mixer::MasterLine)) {
        MessageBoxes::Show(window, MixerFailureText, QString(), MessageBoxes::IconWarning);
        return;
    }
    const int level = volume * LevelPerVolumeStep;
    mixer.MixerSetLevels(level, level);
    mixer.MixerFinish(2);
}

void ApplyStoredVolume(Mixer &mixer, QWidget *window) {
    // A hand-edited value outside the slider's range must not reach the mixer as a level
    // beyond its scale.
    SetSystemVolume(mixer, std::clamp(StoredVolume(), 0, 100), window);
}

void OnVolumeSliderChanged(const VolumeControls &controls) {
    // The box of a failed mixer lets events through, so the slider may have moved on by
    // the time each step reads it.
    SetSystemVolume(*controls.系统音量1, controls.滑块条1->value() - 1, controls.window);
    controls.标签3->setText(VolumeText(controls.滑块条1->value() - 1));
    IniFile::Write(ProgramDirectory::SettingsFile(), VolumeSection, VolumeKey,
                   QString::number(controls.滑块条1->value() - 1));
}

void RestoreVolumeSlider(const VolumeControls &controls) {
    {
        const QSignalBlocker quiet(controls.滑块条1);
        // The slider keeps the position within 1..101; held here first so that a huge
        // stored number cannot overflow on the way.
        controls.滑块条1->setValue(std::clamp(StoredVolume(), -1, 101) + 1);
    }
    controls.标签3->setText(VolumeText(controls.滑块条1->value() - 1));
}
