// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The product's public addresses, shown in captions, the tray balloon and exported texts.
// Placeholders under example.org: they belong to nobody.
namespace ProductInfo {

// The maker, as the desktop's software catalogue (the AppStream metainfo) names it too.
inline QString Company() {
    return QStringLiteral("Tovik");
}

inline QString HomePage() {
    return QStringLiteral("https://tovik.example.org/");
}
inline QString ContactEmail() {
    return QStringLiteral("tovik@example.org");
}
inline QString ContactPhone() {
    return QStringLiteral("000-0000-0000");
}

} // namespace ProductInfo
