// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QPalette>
#include <QString>

#include <memory>
#include <optional>

// The skin engine: draws every window of the application, open now or opened later, in the
// skin it was last given.
//
// A skin resource is the four bytes ".SHE" followed by UTF-8 text:
//   name <the skin's name>
//   palette
//   <Role> #rrggbb              one line per QPalette colour role, for every group
//   Disabled:<Role> #rrggbb     the disabled group's own colour for a role
//   sheet
//   <a Qt style sheet, to the end of the text>
// The text may be followed by a zero byte and a Qt binary resource bundle (rcc --binary)
// holding the images the style sheet refers to; each skin puts its images under a path
// of its own, so a pixmap cached for one skin never shows up in another.
namespace SkinEngine {

struct Skin {
    QString name;
    QPalette palette;
    QString styleSheet;
    QByteArray images;
};

inline constexpr char Magic[] = ".SHE";

// The skin a resource describes, or none when it is not a skin resource. The palette
// starts from `base` and changes only the colours the resource names.
std::optional<Skin> Parse(QByteArrayView resource, const QPalette &base = QPalette());

} // namespace SkinEngine

// Puts skins into effect: the skin engine, or a record of the resources in tests.
class SkinAttacher {
public:
    virtual ~SkinAttacher() = default;
    // From now on the application's windows are drawn in the skin `resource` describes,
    // replacing the one before; an empty resource brings back the platform's own look. The
    // resource is copied. False when it is not a skin (the look then stays as it was).
    virtual bool ApplySkin(QByteArrayView resource) = 0;
    // The resource in effect (empty for the platform's own look).
    virtual QByteArray AttachedResource() const = 0;
};

namespace SkinEngine {
// The skin engine of the application, whose look it owns while it lives: the look the
// platform gave before its first skin comes back when it goes. The look is the application's,
// so one engine at a time puts skins into effect.
std::unique_ptr<SkinAttacher> CreateSkinEngine();
} // namespace SkinEngine
