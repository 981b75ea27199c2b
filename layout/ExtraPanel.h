// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CdDrive;
class WebBrowser;
struct MainLayoutControls;

// 按钮2: opens the extra-functions panel by widening the window 85 pixels, or closes it
// by narrowing it as much. The state and the caption of 按钮2 that shows it change first, so
// the layout the new width runs already sees the new state.
void OnPanelToggleClicked(const MainLayoutControls &controls);

// 按钮3 and 按钮5: open and close the CD drive's tray. Nothing is reported.
void OnEjectClicked(CdDrive &drive);
void OnCloseTrayClicked(CdDrive &drive);

// 按钮8: opens the product's home page in the user's browser. Nothing is reported.
void OnHomePageClicked(WebBrowser &browser);
