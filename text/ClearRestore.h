// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MessageBoxPresenter;
class QPlainTextEdit;
class QString;
class QWidget;

// 按钮6: stores the content of the box as the text backup in `backupFile`, then empties the
// box and gives it the focus. When the backup cannot be written the text stays and a message
// box says so: clearing without a backup would lose the text for good. The handler returns
// once the store has started, the window held until the writer's thread has done it.
void OnClearClicked(const QString &backupFile, MessageBoxPresenter &boxes, QWidget *window,
                    QPlainTextEdit &box);

// 按钮7: replaces the content of the box with the text backup in `backupFile` (empty when
// there is none), once the writer's thread has read it, the window held meanwhile. The focus
// stays where it is.
void OnRestoreClicked(const QString &backupFile, QWidget *window, QPlainTextEdit &box);
