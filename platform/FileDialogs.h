// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

// One kind of file a dialog offers: what the user reads in its list of filters and the
// suffix (without the dot) its files carry, which a name typed without one receives.
struct FileFormat {
    QString description;
    QString suffix;
};

// A file dialog as a window declares it: title, the formats it offers in the order it
// lists them, and the file name and the format (its index) of the last confirmed showing.
struct FileDialogUnit {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QList<FileFormat> formats;
    QString fileName;
    int filterIndex = 0;
};

namespace FileDialogs {

// The dialog's filters, one per format in order: "description (*.suffix)".
QStringList NameFilters(const QList<FileFormat> &formats);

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
