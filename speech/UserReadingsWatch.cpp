// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/UserReadingsWatch.h"

#include "pinyin/MandarinData.h"
#include "platform/MessageBoxes.h"
#include "speech/SpeechSynth.h"

#include <QFileInfo>

#include <utility>

UserReadingsWatch::UserReadingsWatch(SpeechSynth &speech, MessageBoxPresenter &boxes,
                                     QWidget *parent)
    : QObject(nullptr), speech_(speech), boxes_(boxes), parent_(parent) {
    // Each change restarts this single-shot timer, so a burst of events leads to one reload 150 ms
    // after the last event.
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    connect(&settle_, &QTimer::timeout, this, [this] {
        Reload();
        TellMalformedLines();
    });
    // qOverload picks the no-argument start(). The changed path is dropped, because every change
    // reloads the whole list.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
    // The engine has the list before any reading. Malformed lines are only queued here and shown
    // by the deferred call below.
    Reload();
    // A message at start waits until the window is up.
    QTimer::singleShot(0, this, [this] { TellMalformedLines(); });
}

void UserReadingsWatch::Watch() {
    const QString path = MandarinData::UserListPath();
    const QString folder = QFileInfo(path).absolutePath();
    // The folder is watched so that a list created later, or removed, is noticed even when no file
    // exists to watch.
    if (!watcher_.directories().contains(folder))
        watcher_.addPath(folder);
    // A file replaced by a rename is a new file: watched anew.
    if (QFileInfo::exists(path) && !watcher_.files().contains(path))
        watcher_.addPath(path);
}

void UserReadingsWatch::Reload() {
    Watch();
    const auto list = MandarinData::ReadUserList();
    for (const UserReadings::MalformedLine &line : list->Malformed()) {
        // named_ is keyed by the line's text, so the same bad line is named once per run, however
        // often the file is reloaded.
        if (named_.contains(line.text))
            continue;
        named_.insert(line.text);
        toTell_.append(line);
    }
    // The engine gets the list as read, whether or not some of its lines were malformed.
    speech_.SetUserReadings(list);
}

void UserReadingsWatch::TellMalformedLines() {
    if (toTell_.isEmpty())
        return;
    // The queue is emptied before the message is shown, so lines found by a reload while the box
    // is open are queued afresh and are not named twice.
    const QList<UserReadings::MalformedLine> lines = std::exchange(toTell_, {});
    boxes_.Show(parent_, MandarinData::MalformedLinesText(lines), QString(),
                MessageBoxes::IconWarning);
}
