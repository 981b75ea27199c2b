// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Skins.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/SkinEngine.h"
#include "settings/SkinCatalogue.h"

namespace {
const QString SkinSection = QStringLiteral("Skin");
const QString SkinKey = QStringLiteral("qvt");
} // namespace

QByteArray &CurrentSkin() {
    static QByteArray skin;
    return skin;
}

void SelectSkin(int number) {
    if (number < 0 || number >= SkinCount)
        return;
    // A copy of its own, not a view of the catalogue.
    CurrentSkin() = SkinCatalogue()[number].resource.toByteArray();
}

void AttachCurrentSkin(SkinAttacher &engine) {
    engine.ApplySkin(CurrentSkin());
}

std::optional<int> FindSkinNumber() {
    const QByteArray &skin = CurrentSkin();
    if (skin.isEmpty())
        return std::nullopt;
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

void SelectStoredSkin(const QString &stored) {
    // Compared as text: a stored number is recognised only as the text it is written as.
    for (int number = 0; number < SkinCount; ++number) {
        if (stored == QString::number(number)) {
            SelectSkin(number);
            return;
        }
    }
    if (stored.isEmpty())
        SelectSkin(0);
}
