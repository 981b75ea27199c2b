// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QStringList>

// Families are tried in order, down to the generic sans-serif; a pixel size keeps the height fixed
// whatever the screen's resolution.
QFont YaHeiFont(int pixelHeight) {
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback"),
                      QStringLiteral("sans-serif")});
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    return font;
}
