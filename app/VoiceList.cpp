// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VoiceList.h"

#include "engine/SpeechSynth.h"

#include <QComboBox>

void FillVoiceList(SpeechSynth &speech, QComboBox &助手) {
    speech.Prepare();
    const QStringList names = speech.ListVoices();
    for (const QString &name : names)
        助手.addItem(name);
    // On an empty list this leaves the box without a selection, as it should.
    助手.setCurrentIndex(0);
}
