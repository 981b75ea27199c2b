#include "support/ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs() {
    MessageBoxes::SetPresenter(
        [this](QWidget *, const QString &text, const QString &title, unsigned flags) {
            boxes.append({text, title, flags});
            if (!boxAnswers.isEmpty())
                return boxAnswers.dequeue();
            return (flags & 0x0F) == MessageBoxes::YesNo ? MessageBoxes::Answer::Yes
                                                         : MessageBoxes::Answer::Ok;
        });
    FileDialogs::SetPresenter([this](QWidget *, const FileDialogUnit &unit) {
        dialogs.append(unit);
        const std::optional<QString> path =
            fileAnswers.isEmpty() ? std::optional<QString>() : fileAnswers.dequeue();
        const int filter = filterAnswers.isEmpty() ? 0 : filterAnswers.dequeue();
        return path ? std::optional<FileDialogs::Choice>(FileDialogs::Choice(*path, filter))
                    : std::nullopt;
    });
}

ScriptedDialogs::~ScriptedDialogs() {
    MessageBoxes::SetPresenter({});
    FileDialogs::SetPresenter({});
}
