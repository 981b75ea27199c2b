// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QFile;
class QPlainTextEdit;
class QWidget;
struct Facilities;
struct FileDialogUnit;

// The file opened by the most recent confirmed import. It stays open until the next
// confirmed import, and is null before the first one and after an import whose open
// failed.
class ImportedFile {
public:
    const QFile *Handle() const { return file_.get(); }

    void Hold(std::shared_ptr<QFile> file) { file_ = std::move(file); }
    void Release() { file_.reset(); }

private:
    std::shared_ptr<QFile> file_;
};

// 按钮1: replaces the content of the box with the text of the file chosen in the dialog,
// which `imported` then holds. The file is read and decoded on a thread of its own and goes
// into the box a slice at a time, so a file of hundreds of megabytes leaves the window
// painting and answering; the handler returns once the file is open, the window held (and
// the box closed to typing) until the text is in. A request to close the window stops the
// import. A file that cannot be opened or read leaves the box as it was and is named in a
// message box.
void OnImportClicked(Facilities &facilities, QWidget *window, FileDialogUnit &dialog,
                     QPlainTextEdit &box, ImportedFile &imported);
