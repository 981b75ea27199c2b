// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QDBusContext>
#include <QObject>
#include <QString>

class MainWindow;
class SpeechSynth;
struct ReadingControls;

// The running program's reading on the user's session bus, so that a key bound on the
// desktop (through `tovik --read-selection` and the like) or any other program can have a
// text read: service org.example.tovik, object /, interface org.example.tovik.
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

    explicit ReadingService(MainWindow &window);

    // Serves on the session bus. The name stays with a copy of the program that holds it
    // already (one started at the same moment): this one then waits in the bus's queue, takes
    // the name when that copy ends, and says so with false.
    bool Publish();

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
    // Requests are carried out from the event loop, after their reply has gone.
    void ReadClipboardLater(QClipboard::Mode mode);
    void Later(void (*handler)(const ReadingControls &, SpeechSynth &));
    void ReadOutsideText(const QString &text);

    MainWindow &window_;
    // A request with nothing to read is being answered with a message box: requests that come
    // meanwhile add no second box.
    bool tellingNothingToRead_ = false;
};
