// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class Paths;
class SkinAttacher;

// The skin in effect is the one the skin engine was last given (its AttachedResource): a copy
// of that skin's resource, empty for the platform's own look.

// 0..32: the engine puts that skin into effect; any other number has it put the skin in
// effect into effect again.
void AttachSkin(SkinAttacher &engine, int number);

// The number of the skin in effect; none for the platform's own look.
std::optional<int> FindSkinNumber(const SkinAttacher &engine);

// Writes the number (-1 included) to the settings file.
void StoreSkinNumber(const Paths &paths, int number);

// The two halves of restoring the stored skin at start-up, which other steps separate:
// the stored text as it is ...
QString ReadStoredSkinNumber(const Paths &paths);
// ... and the skin it puts into effect: exactly "0" to "32" that skin, the empty text skin 0,
// and any other text ("05", "+5", "-1", "33") none of them, the skin in effect being attached
// again.
void AttachStoredSkin(SkinAttacher &engine, const QString &stored);
