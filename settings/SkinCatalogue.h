// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <array>

// One built-in skin: its name in the settings window's list and its resource for the
// skin engine.
struct SkinEntry {
    QStringView name;
    QByteArrayView resource;
};

inline constexpr int SkinCount = 33;

// The built-in skins, numbered 0 to 32 in the order of the settings window's list. The
// resources are constant data of the program; no two are alike.
const std::array<SkinEntry, SkinCount> &SkinCatalogue();
