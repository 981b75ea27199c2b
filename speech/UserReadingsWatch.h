// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/UserReadings.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QTimer>

class MessageBoxPresenter;
class QWidget;
class SpeechSynth;

// Keeps the engine's Mandarin readings in step with the user's pronunciation list
// (读音词典.txt in the program directory): read when the window is made and again whenever
// the file appears, changes or goes away. The program never writes the file. Malformed lines
// are named to the user once each, in a message over `parent`.
class UserReadingsWatch : public QObject {
    Q_OBJECT
public:
    UserReadingsWatch(SpeechSynth &speech, MessageBoxPresenter &boxes, QWidget *parent);

private:
    void Reload();
    void Watch();
    void TellMalformedLines();

    SpeechSynth &speech_;
    MessageBoxPresenter &boxes_;
    QWidget *parent_;
    QFileSystemWatcher watcher_;
    // Editors save in several steps (a new file, a rename): the list is read once they settle.
    QTimer settle_;
    QSet<QString> named_;
    QList<UserReadings::MalformedLine> toTell_;
};
