#pragma once

#include "app/Fade.h"
#include "layout/MainLayout.h"
#include "layout/WindowFraming.h"
#include "platform/FileDialogs.h"
#include "platform/Mixer.h"
#include "speech/ReadingControls.h"

#include <QWidget>

class CompactButton;
struct Facilities;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;
class ReadingHighlight;
class SpeechSynth;
class UserReadingsWatch;

// The main window: declares its controls under their unit names (also their
// objectName) and wires their events to the handlers of each subsystem.
class MainWindow : public QWidget, public FadingWindow {
    Q_OBJECT
public:
    MainWindow(SpeechSynth &speech, Facilities &facilities, QWidget *parent = nullptr);
    ~MainWindow() override;

    SpeechSynth &Speech() const { return speech_; }
    // What the window reaches outside the program: dialogs, browser, CD drive.
    Facilities &Outside() const { return facilities_; }
    const ReadingControls &Reading() const { return reading_; }

    // The close sequence: once marked, further close requests are ignored; Destroy()
    // finally closes the window for good (deleting it when WA_DeleteOnClose is set).
    bool IsClosing() const override { return closing_; }
    void MarkClosing() override { closing_ = true; }
    void Destroy() override;

    QPlainTextEdit *文本;
    QLabel *标签1;
    QComboBox *助手;
    QLabel *标签2;
    QPushButton *按钮1;
    QPushButton *朗读;
    QPushButton *停止;
    // Pauses and resumes a reading; between 停止 and the right-hand buttons.
    CompactButton *暂停;
    QPushButton *导出;
    QPushButton *按钮4;
    QLabel *标签3;
    QSlider *速度;
    QGroupBox *分组框2;
    QPushButton *按钮2;
    QGroupBox *分组框1;
    QPushButton *按钮3;
    QPushButton *按钮5;
    QPushButton *按钮6;
    QPushButton *按钮7;
    QPushButton *按钮9;
    QPushButton *按钮8;
    QTimer *时钟1;
    QTimer *时钟2;
    FileDialogUnit 导入文本;
    FileDialogUnit 导出文本;
    FileDialogUnit 声音;
    // Used once, at start-up, to apply the stored reading volume.
    std::unique_ptr<Mixer> 系统音量1;

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget &FadedWidget() override { return *this; }
    WindowOpacity &Opacity() override;
    QTimer &FadeInTimer() override { return *时钟1; }
    QTimer &FadeOutTimer() override { return *时钟2; }
    void StopSpeech() override;

    void DeclareControls();
    void WireEvents();

    SpeechSynth &speech_;
    Facilities &facilities_;
    ReadingControls reading_;
    ReadingHighlight *highlight_ = nullptr;
    MainLayoutControls layout_{};
    WindowFraming framing_;
    bool closing_ = false;
    bool destroying_ = false;
    bool soundFailureTold_ = false;
    std::unique_ptr<UserReadingsWatch> userReadings_;
};
