// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CompactButton;
struct Facilities;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QWidget;
class ReadingHighlight;
class ReadingSession;

// The main-window controls that reading, speed, status and export work on. Whether a reading
// runs, and whether it is paused, is the session's to say: the buttons show it, and are never
// asked.
struct ReadingControls {
    QWidget *window;
    QPlainTextEdit *文本;
    QComboBox *助手;
    QLabel *标签1;
    QPushButton *朗读;
    QPushButton *停止;
    QSlider *速度;
    CompactButton *暂停 = nullptr;
    ReadingHighlight *highlight = nullptr;
    // The state as others see it (the reading service), kept in step by the handlers.
    ReadingSession *session = nullptr;
    // The message boxes and dialogs they show.
    Facilities *facilities = nullptr;
};
