// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles/SoundFormat.h"

#include <QFileInfo>

namespace SoundFormats {

// Built once, on the first call. ForFile maps filter indexes through this order, so reordering it
// changes which filter means which format.
const QList<SoundFormat> &InDialogOrder() {
    static const QList<SoundFormat> order{SoundFormat::Wav, SoundFormat::Mp3,
                                          SoundFormat::OggVorbis, SoundFormat::Flac};
    return order;
}

// Wav leaves the switch and shares the final return with any value that has no case of its own.
QString Suffix(SoundFormat format) {
    switch (format) {
    case SoundFormat::Mp3:
        return QStringLiteral("mp3");
    case SoundFormat::OggVorbis:
        return QStringLiteral("ogg");
    case SoundFormat::Flac:
        return QStringLiteral("flac");
    case SoundFormat::Wav:
        break;
    }
    return QStringLiteral("wav");
}

QString DialogDescription(SoundFormat format) {
    switch (format) {
    case SoundFormat::Mp3:
        return QStringLiteral("MP3 声音文件");
    case SoundFormat::OggVorbis:
        return QStringLiteral("Ogg Vorbis 声音文件");
    case SoundFormat::Flac:
        return QStringLiteral("FLAC 无损声音文件");
    case SoundFormat::Wav:
        break;
    }
    return QStringLiteral("Quenra朗读声音文件");
}

// Compares case-insensitively, so "MP3" gives Mp3; an empty or unknown suffix gives nullopt.
std::optional<SoundFormat> FromSuffix(const QString &suffix) {
    for (const SoundFormat format : InDialogOrder()) {
        if (suffix.compare(Suffix(format), Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

// For example, "talk.FLAC" with filter 1 gives Flac, and "talk" with filter 1 gives Mp3. An index
// of -1 or 4 falls back to Wav.
SoundFormat ForFile(const QString &path, int filterIndex) {
    if (const auto named = FromSuffix(QFileInfo(path).suffix()))
        return *named;
    const QList<SoundFormat> &order = InDialogOrder();
    return filterIndex >= 0 && filterIndex < order.size() ? order[filterIndex] : SoundFormat::Wav;
}

} // namespace SoundFormats
