// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ReadingSpeed.h"

#include "engine/SpeechSynth.h"
#include "platform/Facilities.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "reading/ReadingControls.h"
#include "reading/StatusLine.h"

#include <QSignalBlocker>
#include <QSlider>

namespace {
const QString SpeedSection = QStringLiteral("QVT");
const QString SpeedKey = QStringLiteral("QVT");
} // namespace

int RateForPosition(int position) {
    const int offset = position - 25;
    // Integer division truncates toward zero, as the scale wants.
    if (offset > 0)
        return offset / 3;
    if (offset < 0)
        return offset / 2;
    return 0;
}

QString SpeedText(int position) {
    return QStringLiteral("朗读速度：") + QString::number(position - 25);
}

void OnSpeedChanged(const ReadingControls &controls, SpeechSynth &speech) {
    const int position = controls.速度->value();
    IniFile::Write(controls.facilities->paths.SettingsFile(), SpeedSection, SpeedKey,
                   QString::number(position));
    speech.SetRate(RateForPosition(position));
    controls.status->ShowSpeed(position);
}

void RestoreStoredSpeed(const ReadingControls &controls, SpeechSynth &speech) {
    // Never stored: the slider stays at its normal speed rather than reading a missing
    // value as 0, the slowest.
    if (const std::optional<QString> stored =
            IniFile::Find(controls.facilities->paths.SettingsFile(), SpeedSection, SpeedKey)) {
        const QSignalBlocker quiet(controls.速度);
        controls.速度->setValue(NumberText::ToInteger(*stored)); // kept within 1..50
    }
    speech.SetRate(RateForPosition(controls.速度->value()));
}
