// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Skins.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/SkinEngine.h"
#include "settings/SkinCatalogue.h"

namespace {
// Section and key under which StoreSkinNumber writes the number as text and ReadStoredSkinNumber
// reads it back, so the two find the same entry in the settings file.
const QString SkinSection = QStringLiteral("Skin");
const QString SkinKey = QStringLiteral("qvt");
} // namespace

void AttachSkin(SkinAttacher &engine, int number) {
    // Any number outside the catalogue, such as -1, puts the resource already attached back into
    // effect, so the look stays as it is.
    if (number < 0 || number >= SkinCount) {
        engine.ApplySkin(engine.AttachedResource());
        return;
    }
    engine.ApplySkin(SkinCatalogue()[number].resource);
}

std::optional<int> FindSkinNumber(const SkinAttacher &engine) {
    const QByteArray skin = engine.AttachedResource();
    // An empty resource returns none before the search, so it never matches a catalogue entry.
    if (skin.isEmpty())
        return std::nullopt;
    // The first match wins: two entries with the same resource give the lower number.
    for (int number = 0; number < SkinCount; ++number) {
        if (SkinCatalogue()[number].resource == skin)
            return number;
    }
    return std::nullopt;
}

void StoreSkinNumber(const Paths &paths, int number) {
    IniFile::Write(paths.SettingsFile(), SkinSection, SkinKey, QString::number(number));
}

QString ReadStoredSkinNumber(const Paths &paths) {
    return IniFile::Read(paths.SettingsFile(), SkinSection, SkinKey);
}

void AttachStoredSkin(SkinAttacher &engine, const QString &stored) {
    // Compared as text: a stored number is recognised only as the text it is written as.
    for (int number = 0; number < SkinCount; ++number) {
        // Text must equal the number exactly, so "05" or " 5" matches nothing here.
        if (stored == QString::number(number)) {
            AttachSkin(engine, number);
            return;
        }
    }
    // Empty text, when nothing was stored, gives skin 0; any unrecognised text passes -1, which
    // AttachSkin treats as out of range.
    AttachSkin(engine, stored.isEmpty() ? 0 : -1);
}
