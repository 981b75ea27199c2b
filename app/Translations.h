// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Loads Qt's own Chinese translations, so standard buttons and file dialogs speak
// Chinese like the rest of the interface, whatever the system's locale.
// Returns false when Debian's translation files are not installed.
bool InstallChineseTranslations(QCoreApplication &application);
