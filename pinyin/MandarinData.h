// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/ReadingTable.h"
#include "pinyin/UserReadings.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Where the front end's data lives: the reading table beside the executable (an install puts
// it there with the program and tovik-reading), the user's list in the settings folder.
namespace MandarinData {

// The reading table of the program in `programFolder`.
QString TablePath(const QString &programFolder);

enum class TableState { Sound, Missing, Damaged };
struct CheckedTable {
    // Empty (every character passed to the engine as it is) unless sound.
    std::shared_ptr<const ReadingTable> table;
    TableState state = TableState::Missing;
};
// Opens the table at `path` and checks all of it, on the calling thread. A file of another
// format counts as damaged: it is there, and no reading can be taken from it.
CheckedTable CheckTable(const QString &path);

// The table at `path`, checked once in the process: the first caller checks it, later ones
// (on any thread) asking for the same path get the same. An empty table when missing or
// damaged, so no wrong reading is ever given.
std::shared_ptr<const ReadingTable> OpenTable(const QString &path);
TableState CheckedTableState(const QString &path);

// What a render helper started by this process is told about the table at `path`, so that it
// need not check the whole file once more: the checksum of the table found sound, or that
// none is.
QByteArray TableSeal(const QString &path);
// The table at `path` as the helper takes it: trusted when the file still carries the sealed
// checksum, checked as OpenTable does otherwise (or without a seal).
std::shared_ptr<const ReadingTable> OpenSealedTable(const QString &path, const QByteArray &seal);

// The user's list in `settingsFolder`.
QString UserListPath(const QString &settingsFolder);
// The list at `path` as it is on disk now; an empty list when there is none.
std::shared_ptr<const UserReadings> ReadUserList(const QString &path);

// How many malformed lines a message names; it counts the rest.
constexpr qsizetype LinesNamedInMessage = 5;
// The message for the user naming the first of `lines` (each cut to a readable length) and
// counting the others of the `total` malformed lines of the list.
QString MalformedLinesText(const QList<UserReadings::MalformedLine> &lines, qsizetype total);

} // namespace MandarinData
