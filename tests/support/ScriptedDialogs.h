// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Facilities.h"
#include "support/RecordingMixer.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Stands in for the message boxes and file dialogs of the windows made over its
// facilities (Facilities()): records every box and dialog shown and answers from a script
// (Yes by default, a cancelled file dialog when no path is scripted).
class ScriptedDialogs {
public:
    struct ShownBox {
        QString text;
        QString title;
        MessageBoxes::Icon icon;
        bool yesNo; // asked, with Yes and No; else told, with OK
    };

    // A set of facilities over the program's files in `paths`, whose boxes and dialogs are this
    // script's, whose browser and CD drive only note what they were asked in `requests`
    // ("eject", "close", "open <address>"), whose mixers are `mixers`' recording ones, and
    // whose window opacity, tray and skin engine are the real ones. The script must outlive
    // the set.
    Facilities MakeFacilities(const Paths &paths, const RecordedMixers &mixers);

    // The answers to questions in turn, true for Yes.
    QQueue<bool> boxAnswers;
    QQueue<std::optional<QString>> fileAnswers;
    // The filter chosen with each confirmed file answer; the first one when none is scripted.
    QQueue<int> filterAnswers;
    // When set, answers file dialogs in place of fileAnswers (a test doing something at the
    // moment the user picks a file).
    std::function<std::optional<QString>(const FileDialogUnit &unit)> fileAnswerer;
    QList<ShownBox> boxes;
    QList<FileDialogUnit> dialogs;
    QStringList requests;
};
