// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/ReadingSession.h"

#include <QDBusContext>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class MainWindow;

// The running program's reading on the user's session bus, so that a key bound on the
// desktop (through `tovik --read-selection` and the like) or any other program can have a
// text read: service org.example.tovik, object /, interface org.example.tovik.
//
// It answers on a thread of its own (move it there once made), so that a window busy for a
// while (laying out a huge text, a message box) keeps no caller waiting; what is asked is
// carried out on the window's thread, after the reply has gone. It outlives the window: asked
// once the window is gone, it answers and does nothing.
class ReadingService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.tovik")
    Q_PROPERTY(QString State READ State)
public:
    static constexpr char ServiceName[] = "org.example.tovik";
    static constexpr char ObjectPath[] = "/";
    static constexpr char InterfaceName[] = "org.example.tovik";
    // Texts above this many bytes (UTF-8) are refused, not read.
    static constexpr qint64 MaximumTextBytes = 100LL * 1024 * 1024;

    // Made on the window's thread.
    explicit ReadingService(MainWindow &window);

    // Serves on the session bus. The name stays with a copy of the program that holds it
    // already (one started at the same moment): this one then waits in the bus's queue, takes
    // the name when that copy ends, and says so with false. Called on the service's thread.
    bool Publish();
    // Gives the name and the object up, so that a copy started next finds no one; on the
    // service's thread.
    void Withdraw();

    QString State() const;

public Q_SLOTS:
    Q_SCRIPTABLE void ReadText(const QString &text);
    Q_SCRIPTABLE void ReadSelection();
    Q_SCRIPTABLE void ReadClipboard();
    Q_SCRIPTABLE void PauseOrResume();
    Q_SCRIPTABLE void Stop();
    // Brings the window to the front: a second start of the program asks for it, and ends.
    Q_SCRIPTABLE void Activate();

private:
    void OnStateChanged(ReadingSession::State state);
    // Runs `work` on the window's thread, if the window is still there.
    void OnWindow(std::function<void(MainWindow &)> work);
    void ReadClipboardLater(bool selection);
    void ReadOutsideText(MainWindow &window, const QString &text);

    // Dereferenced on the window's thread only.
    QPointer<MainWindow> window_;
    ReadingSession::State state_;
    bool published_ = false;
    // On the window's thread: a request with nothing to read is being answered with a message
    // box; requests that come meanwhile add no second box.
    bool tellingNothingToRead_ = false;
};
