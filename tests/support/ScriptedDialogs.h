#pragma once

#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <optional>

// Takes the place of the real message boxes and file dialogs for as long as it lives:
// records every box and dialog shown and answers from a script (OK / Yes by default,
// a cancelled file dialog when no path is scripted).
class ScriptedDialogs {
public:
    struct ShownBox {
        QString text;
        QString title;
        unsigned flags;
    };

    ScriptedDialogs();
    ~ScriptedDialogs();

    QQueue<MessageBoxes::Answer> boxAnswers;
    QQueue<std::optional<QString>> fileAnswers;
    // The filter chosen with each confirmed file answer; the first one when none is scripted.
    QQueue<int> filterAnswers;
    QList<ShownBox> boxes;
    QList<FileDialogUnit> dialogs;
};
