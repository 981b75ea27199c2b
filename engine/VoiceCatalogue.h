// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// A voice as eSpeak NG lists it.
struct EngineVoice {
    QString name;          // "English (America)"
    QByteArray identifier; // "gmw/en-US", also what espeak_SetVoiceByName accepts
    QByteArray language;   // first language of the voice, "en-us"
};

// A voice as the program offers it: the name shown in the voice list and the eSpeak voice
// (with an optional "+variant") behind it.
struct VoiceChoice {
    QString name;
    QByteArray engineVoice;
};

// Turns eSpeak's voice list into the program's: Mandarin first, as a male and a female voice,
// then Cantonese the same way, then the other languages, those with a Chinese name first.
// Names are unique, since a voice is chosen again by its name. eSpeak's "cmn" is left out: it
// reads Chinese characters as English-sounding pinyin; "cmn-latn-pinyin" speaks Mandarin.
// `mbrolaInstalled` says whether the MBROLA database of an "mb/..." voice is present.
QList<VoiceChoice>
BuildVoiceCatalogue(const QList<EngineVoice> &voices,
                    const std::function<bool(const QByteArray &identifier)> &mbrolaInstalled);

// Whether the MBROLA database behind an "mb/mb-xx1" voice is installed on this machine.
bool MbrolaVoiceInstalled(const QByteArray &identifier);
