// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramIdentity.h"

#include "platform/ProductInfo.h"
#include "platform/ProgramVersion.h"

#include <QGuiApplication>

void SetProgramIdentity() {
    // The lower-case name is the executable's, the desktop entry's and the icon's.
    QCoreApplication::setApplicationName(QStringLiteral("tovik"));
    QCoreApplication::setOrganizationName(ProductInfo::Company());
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVIK_VERSION));
    // Lets a Wayland compositor or a task bar match the windows to resources/tovik.desktop.
    // The display name stays unset: Qt would append it to every window caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("tovik"));
}
