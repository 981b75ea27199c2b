// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class MessageBoxPresenter;
class Paths;
class QWidget;

// What a program folder copied together by hand may lack beside the program: the render
// helper tovik-render (the sound file export then runs in the program's own process, on one
// core) and the reading table mandarin-readings.bin (Mandarin is then read a character at a
// time, without its word readings). The program runs without either; the user is told.

// A sentence for each of the two missing at these paths, for the user; none when both are
// there.
QStringList MissingCompanionNotes(const QString &renderHelper, const QString &readingTable);

// Looks where the export and the engine look (beside the program in `paths`), writes each note
// to the log with the path it looked at, and shows the notes in one message box. Called once,
// at start. Returns the notes.
QStringList TellMissingCompanions(const Paths &paths, MessageBoxPresenter &boxes, QWidget *parent);

// Said once the check of the reading table has found it damaged (a missing one is among the
// notes above). Mandarin is then read a character at a time, as without a table.
extern const QString DamagedReadingTableNote;

// Checks the whole reading table beside the program in `paths` on a thread of its own (it is a
// few megabytes, which need not be paged in before the window is up); when it is found
// damaged, writes that to the log with its path and shows it in a message box over `window`.
// Called once, after the window is shown.
void CheckReadingTableInBackground(const Paths &paths, MessageBoxPresenter &boxes, QWidget *window);
