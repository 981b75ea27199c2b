// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CompactButton;
struct Facilities;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QWidget;
class ReadingHighlight;
class ReadingSession;
class StatusLine;

// The main-window controls that reading, speed, status and export work on. Whether a reading
// runs, and whether it is paused, is the session's to say: the buttons, the status line and the
// mark follow it, and are never asked.
struct ReadingControls {
    QWidget *window;
    QPlainTextEdit *文本;
    QComboBox *助手;
    StatusLine *status;
    QPushButton *朗读;
    QPushButton *停止;
    QSlider *速度;
    CompactButton *暂停 = nullptr;
    ReadingHighlight *highlight = nullptr;
    ReadingSession *session = nullptr;
    // The message boxes and dialogs they show.
    Facilities *facilities = nullptr;
};
