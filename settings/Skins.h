// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class Paths;
class SkinAttacher;

// The chosen skin: a copy of its resource, empty until a skin is selected.
QByteArray &CurrentSkin();

// 0..32: CurrentSkin becomes a copy of that skin's resource; any other number leaves it.
void SelectSkin(int number);

// Hands CurrentSkin to the skin engine (also when it is empty).
void AttachCurrentSkin(SkinAttacher &engine);

// The number of the skin whose resource equals CurrentSkin; none when it is empty.
std::optional<int> FindSkinNumber();

// Writes the number (-1 included) to the settings file.
void StoreSkinNumber(const Paths &paths, int number);

// The two halves of restoring the stored skin at start-up, which other steps separate:
// the stored text as it is ...
QString ReadStoredSkinNumber(const Paths &paths);
// ... and the selection it makes: exactly "0" to "32" select that skin, the empty text
// selects skin 0, and any other text ("05", "+5", "-1", "33") selects nothing.
void SelectStoredSkin(const QString &stored);
