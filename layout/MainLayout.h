// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QWidget;

// Whether the extra-functions panel is open. 按钮2's caption is drawn from it, never read back.
struct ExtraPanelState {
    bool open = false;
};

// The main-window controls the layout places, and the panel's state that decides where.
struct MainLayoutControls {
    QWidget *window;
    QPlainTextEdit *文本;
    QLabel *标签1;
    QComboBox *助手;
    QLabel *标签2;
    QPushButton *按钮1;
    QPushButton *按钮2;
    QGroupBox *分组框1;
    QPushButton *按钮3;
    QPushButton *按钮5;
    QPushButton *按钮6;
    QPushButton *按钮7;
    QPushButton *按钮8;
    QPushButton *按钮9;
    QPushButton *朗读;
    QPushButton *停止;
    QPushButton *暂停;
    QPushButton *按钮4;
    QPushButton *导出;
    QLabel *标签3;
    QSlider *速度;
    QGroupBox *分组框2;
    ExtraPanelState *panel;
};

inline const QString CollapsedPanelCaption = QStringLiteral("附加功能\r\n→→→→");
inline const QString ExpandedPanelCaption = QStringLiteral("附加功能\r\n←←←←");

// The smallest outer size the window keeps.
constexpr int MinimumWindowWidth = 450;
constexpr int MinimumWindowHeight = 220;

// Places every control from the window's current size, shows or hides the panel, keeps
// the window at its minimum size and switches the voice chooser to its narrow
// arrangement on a narrow window. Runs on every change of the window's size.
void ApplyMainLayout(const MainLayoutControls &controls);

// Sets the window's outer size (frame included). A change of size lays the window out
// again before this returns, also while the window is not shown yet; the size it
// already has changes nothing and starts no layout.
void SetOuterSize(const MainLayoutControls &controls, int width, int height);
