// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EngineProbe.h"

#include "engine/EspeakLibrary.h"
#include "engine/EspeakSynth.h"

#include <QStringList>

#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The phonemes eSpeak says for an SSML text, as `espeak-ng -m -x` prints them: the text is
// synthesised and its sound thrown away.
QString TracePhonemes(const QString &markup) {
    class Discard final : public EspeakLibrary::SampleOutput {
    public:
        bool Cancelled() const override { return false; }
        bool Take(const short *, int) override { return true; }
    } discard;
    char *buffer = nullptr;
    size_t size = 0;
    FILE *trace = open_memstream(&buffer, &size);
    if (!trace)
        return {};
    espeak_SetPhonemeTrace(espeakPHONEMES_SHOW, trace);
    EspeakLibrary::Synthesise(markup, discard, false, true);
    espeak_SetPhonemeTrace(0, nullptr);
    std::fclose(trace);
    const QString phonemes = QString::fromUtf8(buffer, qsizetype(size)).simplified();
    std::free(buffer);
    return phonemes;
}

QString PlainPhonemes(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    const void *position = utf8.constData();
    QStringList clauses;
    // eSpeak hands out one clause per call and clears the pointer at the end of the text.
    for (qsizetype guard = 0; position && guard <= utf8.size(); ++guard) {
        if (const char *phonemes = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, 0))
            clauses.append(QString::fromUtf8(phonemes).trimmed());
    }
    return clauses.join(u' ');
}

} // namespace

QString PhonemesOf(EspeakSynth &engine, const QString &text) {
    QString phonemes;
    engine.RunOnEngineThread(
        [&] { phonemes = text.contains(u'<') ? TracePhonemes(text) : PlainPhonemes(text); });
    return phonemes;
}

QString CurrentEngineVoice(EspeakSynth &engine) {
    QString identifier;
    engine.RunOnEngineThread([&] {
        const espeak_VOICE *voice = espeak_GetCurrentVoice();
        if (voice && voice->identifier)
            identifier = QString::fromUtf8(voice->identifier);
    });
    return identifier;
}

bool WaitForEngine(EspeakSynth &engine) {
    return engine.RunOnEngineThread([] {});
}
