// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileDialogs.h"
#include "platform/Mixer.h"

#include <memory>

class CompactButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;

// The main window's controls under their unit names (also their objectName), in one place:
// the window makes them, its handlers and the tests reach them through it.
struct MainWindowControls {
    QPlainTextEdit *文本 = nullptr;
    QLabel *标签1 = nullptr;
    QComboBox *助手 = nullptr;
    QLabel *标签2 = nullptr;
    QPushButton *按钮1 = nullptr;
    QPushButton *朗读 = nullptr;
    QPushButton *停止 = nullptr;
    // Pauses and resumes a reading; between 停止 and the right-hand buttons.
    CompactButton *暂停 = nullptr;
    QPushButton *导出 = nullptr;
    QPushButton *按钮4 = nullptr;
    QLabel *标签3 = nullptr;
    QSlider *速度 = nullptr;
    QGroupBox *分组框2 = nullptr;
    QPushButton *按钮2 = nullptr;
    QGroupBox *分组框1 = nullptr;
    QPushButton *按钮3 = nullptr;
    QPushButton *按钮5 = nullptr;
    QPushButton *按钮6 = nullptr;
    QPushButton *按钮7 = nullptr;
    QPushButton *按钮9 = nullptr;
    QPushButton *按钮8 = nullptr;
    QTimer *时钟1 = nullptr;
    QTimer *时钟2 = nullptr;
    FileDialogUnit 导入文本;
    FileDialogUnit 导出文本;
    FileDialogUnit 声音;
    // Used once, at start-up, to apply the stored reading volume.
    std::unique_ptr<Mixer> 系统音量1;
};
