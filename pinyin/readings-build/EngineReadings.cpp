// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/readings-build/EngineReadings.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

bool EngineReadings::Start() {
    // A null path makes eSpeak NG use its default data location.
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK) {
        espeak_ng_ClearErrorContext(&context);
        return false;
    }
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
        return false;
    return espeak_ng_SetVoiceByName("cmn-latn-pinyin") == ENS_OK;
}

QString EngineReadings::Phonemes(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    const void *position = utf8.constData();
    QString phonemes;
    // espeak_TextToPhonemes moves `position` past each clause it converts and sets it to null at
    // the end; `guard` caps the calls at one more than the byte count. The trimmed clauses are
    // joined without a separator.
    for (int guard = 0; position && guard <= utf8.size(); ++guard) {
        if (const char *clause = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, 0))
            phonemes += QString::fromUtf8(clause).trimmed();
    }
    return phonemes;
}

QString EngineReadings::ReadingOf(const QString &character, const QStringList &candidates,
                                  const QStringList &allSyllables) {
    // The index is built on the first call only, so `allSyllables` in later calls is ignored;
    // where several syllables share the same phonemes, the earliest in that list is kept.
    if (!indexed_) {
        for (const QString &syllable : allSyllables) {
            const QString sound = Phonemes(syllable);
            phonemes_.insert(syllable, sound);
            if (!syllableOfPhonemes_.contains(sound))
                syllableOfPhonemes_.insert(sound, syllable);
        }
        indexed_ = true;
    }
    const QString sound = Phonemes(character);
    // Candidates are tried in their given order, and the first that sounds the same wins.
    for (const QString &candidate : candidates) {
        if (phonemes_.value(candidate) == sound)
            return candidate;
    }
    return syllableOfPhonemes_.value(sound);
}
