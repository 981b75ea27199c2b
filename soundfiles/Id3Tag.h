// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

struct SoundTags;

// An ID3v2.3 tag for the front of an MP3 file, its texts in UTF-16 so that Chinese titles read
// right in every player (the MPEG encoder's own tags are Latin-1 only). Empty for empty tags.
QByteArray Id3v23Tag(const SoundTags &tags);
