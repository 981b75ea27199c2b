// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class MessageBoxPresenter;
class QFileDevice;
class QPlainTextEdit;
class QWidget;
struct Facilities;
struct FileDialogUnit;
struct FileFormat;

// The bytes of an exported file: header, the content with CR LF line breaks, footer,
// all in the program's code page.
QByteArray ExportedTextFile(const QString &content);

// The kinds of text file the import and export dialogs offer, in the order of their filters.
QList<FileFormat> TextFileFormats();

// Says in a warning box that the file could not be opened, read or written (`what`), with
// its name and the system's reason.
void ReportFileFailure(MessageBoxPresenter &boxes, QWidget *window, const QString &what,
                       const QFileDevice &file);

// 按钮9: writes the content of the box, framed by header and footer, as the whole file
// chosen in the dialog. The file is replaced atomically: a failed write leaves an
// existing file whole and is reported in a message box.
void OnExportTextClicked(Facilities &facilities, QWidget *window, FileDialogUnit &dialog,
                         const QPlainTextEdit &box);
