// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/UserReadingsWatch.h"

#include "engine/SpeechSynth.h"
#include "pinyin/MandarinData.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>
#include <QThread>

UserReadingsWatch::UserReadingsWatch(SpeechSynth &speech, QString listPath,
                                     MessageBoxPresenter &boxes, QWidget *parent)
    : QObject(nullptr), speech_(speech), listPath_(std::move(listPath)), boxes_(boxes),
      parent_(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    connect(&settle_, &QTimer::timeout, this, &UserReadingsWatch::Reload);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
    Reload();
}

UserReadingsWatch::~UserReadingsWatch() {
    // The reader only reads the file: let it end rather than leave it running unowned.
    if (reader_)
        reader_->wait();
    delete reader_;
}

void UserReadingsWatch::Watch() {
    const QString &path = listPath_;
    const QString folder = QFileInfo(path).absolutePath();
    if (!watcher_.directories().contains(folder))
        watcher_.addPath(folder);
    // A file replaced by a rename is a new file: watched anew.
    if (QFileInfo::exists(path) && !watcher_.files().contains(path))
        watcher_.addPath(path);
}

void UserReadingsWatch::Reload() {
    Watch();
    if (reader_) {
        readAgain_ = true;
        return;
    }
    auto list = std::make_shared<std::shared_ptr<const UserReadings>>();
    reader_ =
        QThread::create([list, path = listPath_] { *list = MandarinData::ReadUserList(path); });
    connect(reader_, &QThread::finished, this, [this, list] {
        reader_->deleteLater();
        reader_ = nullptr;
        if (std::exchange(readAgain_, false))
            Reload();
        // After the next read is on its way: the message may keep this handler a while.
        Take(*list);
    });
    reader_->start();
}

void UserReadingsWatch::Take(const std::shared_ptr<const UserReadings> &list) {
    speech_.SetUserReadings(list);
    QList<UserReadings::MalformedLine> toTell;
    for (const UserReadings::MalformedLine &line : list->Malformed()) {
        if (named_.contains(line.text))
            continue;
        named_.insert(line.text);
        toTell.append(line);
    }
    if (toTell.isEmpty())
        return;
    boxes_.Tell(parent_, MandarinData::MalformedLinesText(toTell, list->MalformedCount()),
                QString(), MessageBoxes::Icon::Warning);
}
