// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

// The kinds of sound file an export can write. All of them are mono 16-bit at the engine's
// sample rate; MP3 and Vorbis are compressed to a size suited to speech.
enum class SoundFormat { Wav, Mp3, OggVorbis, Flac };

namespace SoundFormats {

// The formats in the order of the export dialog's filters.
const QList<SoundFormat> &InDialogOrder();
// "wav", "mp3", "ogg", "flac".
QString Suffix(SoundFormat format);
// What the export dialog calls the format in its list of filters.
QString DialogDescription(SoundFormat format);
std::optional<SoundFormat> FromSuffix(const QString &suffix);
// The format a chosen file is written in: the one its suffix names, whatever the filter;
// otherwise the one of the filter chosen in the dialog (its index in InDialogOrder).
SoundFormat ForFile(const QString &path, int filterIndex);

} // namespace SoundFormats
