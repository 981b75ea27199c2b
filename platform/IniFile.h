// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Entry-by-entry access to INI files, like the Windows profile functions:
// sections and keys match without regard to case, values may be of any length,
// every other entry and comment of the file is kept, and entries are written as
// key=value without blanks.
namespace IniFile {

// The value, or the empty text when the file, section or key is missing.
QString Read(const QString &path, const QString &section, const QString &key);

// The value, or nothing when the file, section or key is missing: a key stored empty is
// not the same as a key never stored.
std::optional<QString> Find(const QString &path, const QString &section, const QString &key);

// Sets the value, adding the section or key when missing. The file is created when
// its folder exists; it is replaced atomically, so a failed write leaves the earlier
// file whole. Returns false when the file could not be written, and for a section, key
// or value that an INI line cannot hold (a line break, a key with "=").
// A file holding lines that are no INI entries (damage, a hand edit gone wrong) keeps
// its readable entries and comments, and the file as it was is first copied to
// <path>.bak; when that copy cannot be made, nothing is written.
bool Write(const QString &path, const QString &section, const QString &key, const QString &value);

} // namespace IniFile
