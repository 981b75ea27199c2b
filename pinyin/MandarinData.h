// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/ReadingTable.h"
#include "pinyin/UserReadings.h"

#include <QString>

#include <memory>

// Where the front end's data lives: the reading table beside the executable (an install puts
// it there with the program and tovik-reading), the user's list in the program directory.
namespace MandarinData {

QString TablePath();
// Test programs live in a folder of their own; an empty path restores the default.
void OverrideTablePath(const QString &path);
// The table, or an empty one (every character passed to the engine as it is) when missing.
std::shared_ptr<const ReadingTable> OpenTable();

QString UserListPath();
// The list as it is on disk now; an empty list when there is none.
std::shared_ptr<const UserReadings> ReadUserList();

// How many malformed lines a message names; it counts the rest.
constexpr qsizetype LinesNamedInMessage = 5;
// The message for the user naming the first of `lines` (each cut to a readable length) and
// counting the others of the `total` malformed lines of the list.
QString MalformedLinesText(const QList<UserReadings::MalformedLine> &lines, qsizetype total);

} // namespace MandarinData
