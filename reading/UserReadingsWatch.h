// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/UserReadings.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <memory>

class MessageBoxPresenter;
class QThread;
class QWidget;
class SpeechSynth;

// Keeps the engine's Mandarin readings in step with the user's pronunciation list at
// `listPath` (读音词典.txt in the settings folder): read when the window is made and again whenever
// the file appears, changes or goes away. The program never writes the file. The list is read
// on a thread of its own, so that a list of any size leaves the window and the voice
// answering; the engine keeps the list it had until the new one is read. Malformed lines
// are named to the user once each, in a message over `parent`.
class UserReadingsWatch : public QObject {
    Q_OBJECT
public:
    UserReadingsWatch(SpeechSynth &speech, QString listPath, MessageBoxPresenter &boxes,
                      QWidget *parent);
    ~UserReadingsWatch() override;

private:
    void Reload();
    void Watch();
    void Take(const std::shared_ptr<const UserReadings> &list);

    SpeechSynth &speech_;
    const QString listPath_;
    MessageBoxPresenter &boxes_;
    QWidget *parent_;
    QFileSystemWatcher watcher_;
    // Editors save in several steps (a new file, a rename): the list is read once they settle.
    QTimer settle_;
    QThread *reader_ = nullptr;
    // The file changed again while it was being read.
    bool readAgain_ = false;
    QSet<QString> named_;
};
