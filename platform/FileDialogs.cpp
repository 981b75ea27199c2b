// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileDialogs.h"

#include <QFileDialog>

namespace FileDialogs {
namespace {

// The suffix a typed name without one receives: the chosen format's.
QString SuffixForFilter(const FileDialogUnit &unit, int filterIndex) {
    // Without formats the suffix is empty, so a typed name is kept as typed.
    if (unit.formats.isEmpty())
        return {};
    // An index outside the list, such as the -1 indexOf gives for an unknown filter, falls back to
    // the first format: with txt and log, 1 gives log and -1 gives txt.
    return unit.formats.value(filterIndex, unit.formats.first()).suffix;
}

class QtDialogs final : public FileDialogPresenter {
public:
    std::optional<Choice> Present(QWidget *parent, const FileDialogUnit &unit) override;
};

std::optional<Choice> QtDialogs::Present(QWidget *parent, const FileDialogUnit &unit) {
    QFileDialog dialog(parent, unit.title);
    const bool saving = unit.kind == FileDialogUnit::Kind::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(unit.formats);
    dialog.setNameFilters(filters);
    // The dialog starts on the first filter, so the first format's suffix applies until another is
    // chosen.
    dialog.setDefaultSuffix(SuffixForFilter(unit, 0));
    // The lambda holds locals by reference; the connection ends with the dialog, which lives no
    // longer than they do.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &unit, &filters](const QString &filter) {
                         dialog.setDefaultSuffix(SuffixForFilter(unit, filters.indexOf(filter)));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // A selected filter not found among the list counts as the first.
    return Choice{dialog.selectedFiles().first(),
                  int(std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0))};
}

} // namespace

QStringList NameFilters(const QList<FileFormat> &formats) {
    QStringList filters;
    for (const FileFormat &format : formats)
        filters << QStringLiteral("%1 (*.%2)").arg(format.description, format.suffix);
    return filters;
}

std::unique_ptr<FileDialogPresenter> CreateQtDialogs() {
    return std::make_unique<QtDialogs>();
}

} // namespace FileDialogs

// Only a confirmed choice touches the unit's fileName and filterIndex.
bool FileDialogPresenter::Show(QWidget *parent, FileDialogUnit &unit) {
    const std::optional<FileDialogs::Choice> chosen = Present(parent, unit);
    if (!chosen)
        return false;
    unit.fileName = chosen->path;
    unit.filterIndex = chosen->filterIndex;
    return true;
}
