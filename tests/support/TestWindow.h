// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/MainWindow.h"
#include "engine/SpeechSynth.h"
#include "support/RecordingSpeech.h"
#include "support/ScriptedDialogs.h"
#include "support/SoundOutputWatch.h"
#include "support/TempProgramDir.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class QPushButton;
class QWidget;

// How a test's main window starts.
struct WindowSetup {
    bool open = true;           // made at once; otherwise by Open(), once the test has set up
    bool show = false;          // shown, and exposed before the test goes on
    bool deleteOnClose = false; // deletes itself once closed, as the program's window does
    bool withEncounter = true;  // the program directory has its encounter/ folder
};

// The main window as every test meets it, and all that stands behind it: a fresh program
// directory (with recording mixers), scripted dialogs, a speech engine, and the window over
// them. Tests make the window here and nowhere else (Open), so what it is built from can
// change in one place.
class MainWindowFixture {
public:
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    // Makes the window over this directory and engine, in place of any window before (as a
    // restart of the program does), shown when the setup says so.
    MainWindow &Open();
    // Destroys the window now, as the end of the program does, and waits for the text
    // backups it left under way.
    void Discard();

    // The window's control or button of that unit name ("按钮2"), null when there is none.
    QWidget *Control(const char *unit) const;
    QPushButton *Button(const char *unit) const;
    // Clicks a button as a user can: shown and enabled. Work the click started elsewhere (an
    // import, an export, a clear, a restore) has ended when it returns: see WaitForTheWork.
    void Click(QPushButton *button) const;
    // The same for a button of the extra-functions panel, which is opened first when closed.
    void ClickOnPanel(QPushButton *button) const;
    // Runs the event loop until the window waits for no work any more: each wait has ended
    // on its work's end signal and run what follows (message boxes, the box's new text).
    void WaitForTheWork(int timeoutMs = 60000) const;
    // Opens or closes the extra-functions panel by its button.
    void ToggleExtraPanel() const;
    // Answers the save dialog of the sound export with `path` and clicks 导出; returns once
    // the export has ended.
    void ExportSound(const QString &path);
    // The window's outer size, frame included.
    QSize Outer() const;
    // What the user's dragging of the border does: gives the window a new outer size.
    void ResizeOuter(int width, int height);
    // The text box's content and the status line.
    QString Content() const;
    QString Status() const;

    TempProgramDir dir;
    ScriptedDialogs dialogs;
    // What the window reaches outside: the dialogs above, the directory's recording mixers,
    // a browser and a CD drive that record. A test of the real mixer replaces `mixers` before
    // it opens the window.
    Facilities facilities = dialogs.MakeFacilities(dir.paths, dir.mixers);
    // Null once discarded, or once a window that deletes itself is closed.
    QPointer<MainWindow> window;

protected:
    explicit MainWindowFixture(const WindowSetup &setup);
    ~MainWindowFixture();
    // Called by the fixture's own constructor once its engine is made.
    void Begin(SpeechSynth &speech);

private:
    WindowSetup setup_;
    SpeechSynth *speech_ = nullptr;
};

// The window over an engine that records what it is asked to do.
class TestWindow : public MainWindowFixture {
public:
    explicit TestWindow(const WindowSetup &setup = {},
                        const QStringList &voices = RecordingSpeech::DefaultVoices());
    ~TestWindow();

    RecordingSpeech speech;
};

// The window over the real engine (eSpeak NG, ALSA, libsndfile), made as the program makes
// it, with the render helpers and the reading table beside this test program.
class RealEngineWindow : public MainWindowFixture {
public:
    explicit RealEngineWindow(const WindowSetup &setup = {});
    ~RealEngineWindow();

    // What the readings do with the sound device, which they reach through it.
    SoundOutputWatch sound;
    std::unique_ptr<SpeechSynth> speech;
};
