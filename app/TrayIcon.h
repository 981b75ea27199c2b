// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Facilities;
class QWidget;
class TrayArea;

// Adds the icon with its tooltip and shows the welcome balloon once. From then on the
// icon is put back (without balloon) whenever a notification area appears anew, and
// removed when the main window is destroyed. Clicks on it do nothing. The icon lives in the
// tray of `outside`, which outlives the window.
void InstallTrayIcon(QWidget &window, Facilities &outside);

// What the window does when a notification area has been created anew.
void OnTaskbarCreated(QWidget &window, TrayArea &tray);
// What the window does when it is destroyed.
void OnMainWindowDestroyed(TrayArea &tray);
