// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Fade.h"
#include "app/MainWindowControls.h"
#include "layout/MainLayout.h"
#include "layout/WindowFraming.h"
#include "reading/ReadingControls.h"
#include "reading/ReadingSession.h"
#include "text/TextImport.h"

#include <QWidget>

struct Facilities;
class QTimer;
class ReadingHighlight;
class SpeechSynth;
class StatusLine;
class UserReadingsWatch;

// The main window: declares its controls under their unit names (also their
// objectName) and wires their events to the handlers of each subsystem.
class MainWindow : public QWidget, public FadingWindow {
    Q_OBJECT
public:
    MainWindow(SpeechSynth &speech, Facilities &facilities, QWidget *parent = nullptr);
    ~MainWindow() override;

    SpeechSynth &Speech() const { return speech_; }
    const ReadingControls &Reading() const { return reading_; }
    const ReadingSession &Session() const { return session_; }

    // The close sequence: once marked, further close requests are ignored; Destroy()
    // finally closes the window for good (deleting it when WA_DeleteOnClose is set).
    bool IsClosing() const override { return closing_; }
    void MarkClosing() override { closing_ = true; }
    void Destroy() override;
    // The opacity level the fade has reached (0 to 255).
    int &FadeLevel() override { return fadeLevel_; }

    // The controls, made once in the constructor.
    const MainWindowControls &Controls() const { return controls_; }
    // The file of the latest confirmed import, held open until the next one.
    const QFile *ImportFileHandle() const { return importedFile_.Handle(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget &FadedWidget() override { return *this; }
    WindowOpacity &Opacity() override;
    QTimer &FadeInTimer() override { return *controls_.时钟1; }
    QTimer &FadeOutTimer() override { return *controls_.时钟2; }
    void StopSpeech() override;

    void DeclareControls();
    void WireEvents();
    void RunCreationSequence();

    MainWindowControls controls_;
    SpeechSynth &speech_;
    Facilities &facilities_;
    ReadingControls reading_;
    ReadingHighlight *highlight_ = nullptr;
    ReadingSession session_;
    std::unique_ptr<StatusLine> status_;
    ExtraPanelState panel_;
    MainLayoutControls layout_{};
    WindowFraming framing_;
    int fadeLevel_ = 0;
    bool closing_ = false;
    bool destroying_ = false;
    bool soundFailureTold_ = false;
    std::unique_ptr<UserReadingsWatch> userReadings_;
    ImportedFile importedFile_;
};
