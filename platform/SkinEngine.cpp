// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SkinEngine.h"

#include <QApplication>
#include <QMetaEnum>
#include <QResource>

#include <utility>

namespace SkinEngine {
namespace {

// A "Disabled:" prefix (9 characters) limits the colour to the disabled group. For example,
// "Disabled:Text" sets only the disabled Text colour, while "Text" sets it in every group.
bool SetRoleColour(QPalette &palette, QStringView roleText, const QColor &colour) {
    bool disabledOnly = false;
    if (roleText.startsWith(u"Disabled:")) {
        disabledOnly = true;
        roleText = roleText.mid(9);
    }
    bool known = false;
    const int role = QMetaEnum::fromType<QPalette::ColorRole>().keyToValue(
        roleText.toLatin1().constData(), &known);
    // Unknown names, NoRole and the NColorRoles count itself are rejected, so Parse refuses the
    // whole skin.
    if (!known || role == QPalette::NoRole || role >= QPalette::NColorRoles)
        return false;
    if (disabledOnly)
        palette.setColor(QPalette::Disabled, QPalette::ColorRole(role), colour);
    else
        palette.setColor(QPalette::ColorRole(role), colour);
    return true;
}

// Qt reads the registered bundle in place, so the QByteArray passed here must outlive its
// registration.
const uchar *Bytes(const QByteArray &images) {
    return reinterpret_cast<const uchar *>(images.constData());
}

class Engine final : public SkinAttacher {
public:
    Engine() = default;
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;
    // Nothing is restored when no skin was ever applied, since platformPalette_ is then empty, or
    // when the application object is already gone.
    ~Engine() override {
        // Its images leave with it, and so must the sheet that names them.
        if (platformPalette_ && qApp)
            ApplyLook(*platformPalette_, QString(), QByteArray());
    }

    bool ApplySkin(QByteArrayView resource) override {
        // Captured once only, so every later skin starts from the platform's palette rather than
        // from the previous skin's.
        if (!platformPalette_)
            platformPalette_ = QApplication::palette();
        if (resource.isEmpty()) {
            ApplyLook(*platformPalette_, QString(), QByteArray());
            attached_.clear();
            return true;
        }
        const std::optional<Skin> skin = Parse(resource, *platformPalette_);
        // A resource that fails to parse leaves the look and attached_ unchanged.
        if (!skin)
            return false;
        ApplyLook(skin->palette, skin->styleSheet, skin->images);
        attached_ = resource.toByteArray();
        return true;
    }

    QByteArray AttachedResource() const override { return attached_; }

private:
    // Puts the look in place; the new images are registered before the sheet that names
    // them, the old ones leave after the sheet that named them is gone.
    void ApplyLook(const QPalette &palette, const QString &styleSheet, const QByteArray &images) {
        // The member now holds the new bundle, and previous keeps the old bytes alive until they
        // are unregistered below.
        const QByteArray previous = std::exchange(registeredImages_, images);
        if (!registeredImages_.isEmpty())
            QResource::registerResource(Bytes(registeredImages_));
        QApplication::setPalette(palette);
        qApp->setStyleSheet(styleSheet);
        if (!previous.isEmpty())
            QResource::unregisterResource(Bytes(previous));
    }

    // The look the platform gave the application before the first skin.
    std::optional<QPalette> platformPalette_;
    QByteArray attached_;
    // Registered images must stay in memory for as long as they are registered.
    QByteArray registeredImages_;
};

} // namespace

std::optional<Skin> Parse(QByteArrayView resource, const QPalette &base) {
    const QByteArrayView magic(Magic);
    if (!resource.startsWith(magic))
        return std::nullopt;
    QByteArrayView rest = resource.sliced(magic.size());
    Skin skin;
    skin.palette = base;
    // The first zero byte splits the text from the image bundle. Without one there are no images
    // and the whole rest is text.
    const qsizetype textEnd = rest.indexOf('\0');
    if (textEnd >= 0) {
        skin.images = rest.sliced(textEnd + 1).toByteArray();
        rest = rest.first(textEnd);
    }
    const QString text = QString::fromUtf8(rest);
    // The marker needs a newline before "sheet". For example, in "name X\nsheet\nQWidget{}" the
    // marker is found at 6, and the sheet starts at 6 + 7 = 13.
    const qsizetype sheetMark = text.indexOf(QStringLiteral("\nsheet\n"));
    if (sheetMark < 0)
        return std::nullopt;
    skin.styleSheet = text.mid(sheetMark + 7);

    bool inPalette = false;
    // Blank lines are skipped. Header lines before "palette" other than "name" are ignored, but
    // every line after "palette" must be a role and a colour.
    const QStringList header = text.left(sheetMark).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : header) {
        if (line.startsWith(QStringLiteral("name "))) {
            skin.name = line.mid(5).trimmed();
        } else if (line == QStringLiteral("palette")) {
            inPalette = true;
        } else if (inPalette) {
            const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
            // Exactly two words are required. Any other count, an invalid colour or an unknown
            // role rejects the whole skin.
            const QColor colour = parts.size() == 2 ? QColor::fromString(parts[1]) : QColor();
            if (!colour.isValid() || !SetRoleColour(skin.palette, parts[0], colour))
                return std::nullopt;
        }
    }
    return skin;
}

std::unique_ptr<SkinAttacher> CreateSkinEngine() {
    return std::make_unique<Engine>();
}

} // namespace SkinEngine
