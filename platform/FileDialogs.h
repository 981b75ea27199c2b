// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QWidget;

// A file dialog as a window declares it: title, filter in the "description|pattern|..."
// form, default extensions (".txt|.log", one per filter), and the file name and the filter
// (its index) of the last confirmed showing.
struct FileDialogUnit {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;
    QString defaultExtension;
    QString fileName;
    int filterIndex = 0;
};

namespace FileDialogs {

// "Desc|*.txt|Other|*.log" -> {"Desc (*.txt)", "Other (*.log)"}
QStringList NameFilters(const QString &filter);

// What a confirmed dialog gives back: the full path and the index of the chosen filter.
struct Choice {
    // A path alone is a choice made with the first filter.
    Choice(QString chosenPath, int chosenFilter = 0)
        : path(std::move(chosenPath)), filterIndex(chosenFilter) {}
    QString path;
    int filterIndex = 0;
};
} // namespace FileDialogs

// Shows file dialogs: QFileDialog on the desktop, a script in tests.
class FileDialogPresenter {
public:
    virtual ~FileDialogPresenter() = default;
    // The user's choice, or none when the dialog was cancelled.
    virtual std::optional<FileDialogs::Choice> Present(QWidget *parent,
                                                       const FileDialogUnit &unit) = 0;
    // Shows the dialog; on confirmation stores the chosen full path and filter in the unit
    // and returns true. A cancelled dialog changes nothing.
    bool Show(QWidget *parent, FileDialogUnit &unit);
};

namespace FileDialogs {
// The desktop's dialogs.
std::unique_ptr<FileDialogPresenter> CreateQtDialogs();
} // namespace FileDialogs
