#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// A file dialog as a window declares it: title, filter in the "description|pattern|..."
// form, default extensions (".txt|.log"), and the file name of the last confirmed showing.
struct FileDialogUnit {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;
    QString defaultExtension;
    QString fileName;
};

namespace FileDialogs {

// Shows the dialog; on confirmation stores the chosen full path in unit.fileName and
// returns true. A cancelled dialog changes nothing.
bool Show(QWidget *parent, FileDialogUnit &unit);

// "Desc|*.txt|Other|*.log" -> {"Desc (*.txt)", "Other (*.log)"}
QStringList NameFilters(const QString &filter);

using Presenter =
    std::function<std::optional<QString>(QWidget *parent, const FileDialogUnit &unit)>;
// Replaces the real dialogs (tests); an empty presenter restores them.
void SetPresenter(Presenter presenter);

} // namespace FileDialogs
