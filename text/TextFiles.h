// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class QFile;
class QPlainTextEdit;
class QWidget;
struct Facilities;
struct FileDialogUnit;
struct FileFormat;

// The text a file's bytes hold. A byte-order mark (UTF-8, UTF-16 LE or BE) chooses its
// encoding; a file without one is UTF-8 when it is valid UTF-8 and GB18030 (which reads
// every GBK file) otherwise. The text ends at the first zero character.
QString DecodeTextFile(QByteArrayView bytes);

// The bytes of an exported file: header, the content with CR LF line breaks, footer,
// all in the program's code page.
QByteArray ExportedTextFile(const QString &content);

// The file opened by the most recent confirmed import. It stays open until the next
// confirmed import, and is null before the first one and after an import whose open
// failed.
const QFile *ImportFileHandle();

// The kinds of text file the import and export dialogs offer, in the order of their filters.
QList<FileFormat> TextFileFormats();

// 按钮1: replaces the content of the box with the text of the file chosen in the
// dialog. A file that cannot be opened or read leaves the box as it was and is named in
// a message box.
void OnImportClicked(Facilities &facilities, QWidget *window, FileDialogUnit &dialog,
                     QPlainTextEdit &box);

// 按钮9: writes the content of the box, framed by header and footer, as the whole file
// chosen in the dialog. The file is replaced atomically: a failed write leaves an
// existing file whole and is reported in a message box.
void OnExportTextClicked(Facilities &facilities, QWidget *window, FileDialogUnit &dialog,
                         const QPlainTextEdit &box);
