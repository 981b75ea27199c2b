// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <QFuture>

// The backup of the main text box kept in encounter/qvt.ini, section LOVE, key qvt:
// the text's bytes in the program's code page, written as decimal numerals joined by ",".

// "abc" -> "97,98,99"; the empty text gives the empty value.
QByteArray EncodeTextBackup(QByteArrayView bytes);

// The inverse of EncodeTextBackup. Hand-edited values: each piece is read as a decimal
// number (blanks around it, an optional sign, digits, an optional fraction), the fraction
// is cut off toward zero and the lowest 8 bits are kept, so "300" gives 44 and "-1" 255;
// a zero byte ends the text; pieces that are empty or anything else ("abc", "9x", ".5",
// "1e3") are skipped, so stray commas or garbage never cut the rest of the text off.
QByteArray DecodeTextBackup(QByteArrayView value);

// Stores the text as the backup in `file`, its line breaks as CR LF (13,10), on a writer thread
// of its own: the backup of a novel takes a second or more, and the window must not freeze
// meanwhile. Stores keep their order. The future (a QFutureWatcher signals its end) tells whether
// the store was written: false when the backup file could not be (for example a missing encounter/
// folder); the earlier backup then stays.
QFuture<bool> SaveTextBackupInBackground(const QString &file, const QString &content);

// Reads the backup in `file` on the same thread, after the stores asked for before, with plain
// line breaks, as the text box holds them; the empty text when there is none.
QFuture<QString> LoadTextBackupInBackground(const QString &file);

// Waits until every store asked for has landed (at shutdown, and before a load).
void WaitForTextBackups();
