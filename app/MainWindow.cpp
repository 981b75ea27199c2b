// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include "app/TrayIcon.h"
#include "app/VoiceList.h"
#include "engine/SpeechSynth.h"
#include "layout/ExtraPanel.h"
#include "pinyin/MandarinData.h"
#include "platform/CompactButton.h"
#include "platform/ControlDeclaration.h"
#include "platform/Facilities.h"
#include "platform/Fonts.h"
#include "platform/ProductInfo.h"
#include "platform/ProgramVersion.h"
#include "platform/WindowFrame.h"
#include "reading/ReadAloud.h"
#include "reading/ReadingHighlight.h"
#include "reading/ReadingSpeed.h"
#include "reading/ReadingStatus.h"
#include "reading/SessionDisplay.h"
#include "reading/SpeechExport.h"
#include "reading/StatusLine.h"
#include "reading/UserReadingsWatch.h"
#include "settings/ReadingVolume.h"
#include "settings/SettingsWindow.h"
#include "settings/Skins.h"
#include "text/ClearRestore.h"
#include "text/TextFiles.h"
#include "text/TextImport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSlider>
#include <QTimer>

// The library's resources must be registered explicitly: nothing else pulls them in
// from a static library.
static void InitResources() {
    // The name is the resource file's base name; the :/icons paths loaded in DeclareControls
    // resolve only after this registration.
    Q_INIT_RESOURCE(resources);
}

namespace {

// The version macro is joined to the literal pieces at compile time, so the text is fixed for each
// build.
const QString WelcomeText =
    QStringLiteral("欢迎使用Tovik朗读助手！\n\n您使用的当前版本为 " TOVIK_SHOWN_VERSION "\n\n"
                   "请您点击 设置 查看是否有最新版本。\n\n谢谢您的使用！");

// Works on a copy of the control's palette and changes only the Text and Base roles, so every
// other role keeps what the style or a skin gave it.
void SetTextColours(QWidget *control, const QColor &text, const QColor &base) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, base);
    control->setPalette(palette);
}

} // namespace

// The mixer is made first because the creation sequence's last step applies the stored volume
// through it; then controls must exist before WireEvents connects to them, and WireEvents fills
// reading_, which RunCreationSequence reads.
MainWindow::MainWindow(SpeechSynth &speech, Facilities &facilities, QWidget *parent)
    : QWidget(parent), speech_(speech), facilities_(facilities) {
    controls_.系统音量1 = facilities.mixers->Create();
    DeclareControls();
    WireEvents();
    RunCreationSequence();
}

// Dereferenced unchecked on every fade tick: facilities_ must hold an opacity object for as long
// as the window lives.
WindowOpacity &MainWindow::Opacity() {
    return *facilities_.opacity;
}

// The steps of the window's creation, in their fixed order.
void MainWindow::RunCreationSequence() {
    FillVoiceList(speech_, *controls_.助手);
    // Opacity goes to 0 here, during construction, while RunProgram shows the window only
    // afterwards, so it first appears transparent.
    StartFadeIn(*this);
    const QString storedSkin = ReadStoredSkinNumber(facilities_.paths);
    // Replaces whatever was there: the backup is the only way back to an earlier text.
    controls_.文本->setPlainText(WelcomeText);
    AttachStoredSkin(*facilities_.skins, storedSkin);
    InstallTrayIcon(*this, facilities_);
    RestoreStoredSpeed(reading_, speech_);
    ApplyStoredVolume(facilities_.paths, *controls_.系统音量1, *facilities_.messageBoxes, this);
}

MainWindow::~MainWindow() {
    // Once this returns the engine's thread no longer reaches this window.
    speech_.SetOutputFailureHandler({});
    // Both handlers capture this and reach reading_ and soundFailureTold_, members destroyed after
    // this body, so they are dropped first.
    speech_.SetReadingEventHandler(nullptr, {});
}

// These places are only starting ones: ApplyMainLayout moves every control at the first resize, so
// a layout change belongs there.
void MainWindow::DeclareControls() {
    MainWindowControls &c = controls_;
    setObjectName(QStringLiteral("主窗口"));
    setWindowTitle(QStringLiteral("Tovik朗读助手----") + ProductInfo::HomePage());
    // Must come before the icon loop, whose paths live in the registered resources.
    InitResources();
    QIcon icon;
    // Each of the four sizes is added with its own QSize, so QIcon can hand title bar, task bar
    // and tray the nearest size.
    for (int size : {16, 32, 48, 128})
        icon.addFile(QStringLiteral(":/icons/tovik-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    // The outer size, frame included: until a window manager frames the window its size
    // stands for its outer size, and the client area gives way once the frame is known.
    resize(548, 458);
    // screen() may be null before the window is on a screen; it then stays where Qt puts it.
    // Example: rect() is 548×458 with centre (273, 228); an available area of 1920×1080 at the
    // origin has centre (959, 539), so the window moves to (686, 311).
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());

    // Frames first, so the controls they surround stack above them.
    c.分组框2 = Declare<QGroupBox>(this, "分组框2", 72, 296, 296, 48);
    c.分组框1 = Declare<QGroupBox>(this, "分组框1", 368, 72, 80, 128);
    c.分组框1->setTitle(QStringLiteral("附加功能"));
    // Through the palette rather than a style sheet of its own, so that a skin can give the
    // caption a colour that reads well on its own background.
    QPalette panelPalette = c.分组框1->palette();
    panelPalette.setColor(QPalette::WindowText, QColor(0, 136, 255));
    c.分组框1->setPalette(panelPalette);

    c.文本 = Declare<QPlainTextEdit>(this, "文本", -4, 34, 534, 326);
    c.文本->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.文本->setAccessibleName(QStringLiteral("朗读内容"));
    c.文本->setFont(YaHeiFont(13));
    SetTextColours(c.文本, Qt::black, Qt::white);

    c.标签1 = DeclareLabel(this, "标签1", QStringLiteral("请输入需要阅读的文字"), 145, 5, 253, 24,
                           QColor(0, 0, 255));
    c.标签1->setAlignment(Qt::AlignCenter);
    c.标签1->setFont(YaHeiFont(14));

    c.助手 = Declare<QComboBox>(this, "助手", 261, 368, 266, 20);
    c.助手->setEditable(false);
    c.助手->setAccessibleName(QStringLiteral("请选择朗读助手："));
    SetTextColours(c.助手, Qt::black, Qt::white);
    c.标签2 = DeclareLabel(this, "标签2", QStringLiteral("请选择朗读助手："), 165, 370, 94, 16,
                           QColor(90, 90, 90));
    c.标签2->setBuddy(c.助手);

    c.按钮1 = DeclareButton(this, "按钮1", QStringLiteral("导 入 外 部 文 本"), 11, 363, 142, 29);
    c.朗读 = DeclareButton(this, "朗读", QStringLiteral("开 始 朗 读"), 12, 397, 141, 29);
    c.朗读->setDefault(true);
    c.停止 = DeclareButton(this, "停止", QStringLiteral("停 止 朗 读"), 164, 398, 141, 29);
    c.停止->setEnabled(false);
    c.暂停 = Declare<CompactButton>(this, "暂停", 323, 398, 145, 29);
    c.导出 = DeclareButton(this, "导出", QStringLiteral("导出声音文件"), 280, 342, 111, 29);
    c.按钮4 = DeclareButton(this, "按钮4", QStringLiteral("设  置"), 392, 377, 92, 29);

    c.标签3 = DeclareLabel(this, "标签3", QStringLiteral("朗读速度："), 17, 322, 59, 19, Qt::black);
    c.速度 = Declare<QSlider>(this, "速度", 74, 319, 359, 25);
    c.速度->setOrientation(Qt::Horizontal);
    // Range 1 to 50, starting at 25. The value is set before WireEvents connects valueChanged, so
    // this 25 never reaches OnSpeedChanged.
    c.速度->setRange(1, 50);
    c.速度->setPageStep(5);
    c.速度->setSingleStep(1);
    c.速度->setValue(25);
    c.速度->setAccessibleName(QStringLiteral("朗读速度："));
    c.标签3->setBuddy(c.速度);

    c.按钮2 = DeclareButton(this, "按钮2", QStringLiteral("附加功能\r\n→→→→"), 464, 2, 64, 30);
    c.按钮3 = DeclareButton(this, "按钮3", QStringLiteral("弹出光驱"), 464, 56, 64, 25);
    c.按钮5 = DeclareButton(this, "按钮5", QStringLiteral("关闭光驱"), 464, 96, 64, 25);
    c.按钮6 = DeclareButton(this, "按钮6", QStringLiteral("清空内容"), 216, 152, 64, 25);
    c.按钮7 = DeclareButton(this, "按钮7", QStringLiteral("还原内容"), 216, 192, 64, 25);
    c.按钮9 = DeclareButton(this, "按钮9", QStringLiteral("导出文本"), 216, 232, 64, 25);
    c.按钮8 = DeclareButton(this, "按钮8", QStringLiteral("主  页"), 216, 272, 64, 25);

    // 时钟1 is FadeInTimer and 时钟2 FadeOutTimer; parented to the window, both are deleted with it.
    c.时钟1 = new QTimer(this);
    c.时钟1->setObjectName(QStringLiteral("时钟1"));
    c.时钟2 = new QTimer(this);
    c.时钟2->setObjectName(QStringLiteral("时钟2"));

    c.导入文本 = {FileDialogUnit::Kind::Open, QStringLiteral("请选择 Quenra朗读助手 TXT文件位置："),
                  TextFileFormats()};
    c.导出文本 = {FileDialogUnit::Kind::Save,
                  QStringLiteral("请选择 Quenra朗读助手 文本保存位置："), TextFileFormats()};
    c.声音 = {FileDialogUnit::Kind::Save, QStringLiteral("请选择 Quenra朗读声音文件 保存目录："),
              SoundFileFormats()};

    // Each neighbouring pair is chained: (文本, 助手), (助手, 按钮1), and so on, 15 calls for 16 controls;
    // 按钮7 comes before 按钮6 in this order.
    const QWidget *tabOrder[] = {c.文本,  c.助手,  c.按钮1, c.朗读,  c.停止,  c.暂停,
                                 c.导出,  c.按钮4, c.速度,  c.按钮2, c.按钮3, c.按钮5,
                                 c.按钮7, c.按钮6, c.按钮9, c.按钮8};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(const_cast<QWidget *>(tabOrder[i - 1]), const_cast<QWidget *>(tabOrder[i]));
}

void MainWindow::WireEvents() {
    // highlight_ and status_ come first because reading_ stores their pointers; reading_ must then
    // be complete before ShowReadingSession and any lambda below, which all read it through this.
    highlight_ = new ReadingHighlight(controls_.文本);
    status_ = std::make_unique<StatusLine>(controls_.标签1, StatusLine::Message::PleaseType);
    reading_ = {this,           controls_.文本, controls_.助手, status_.get(),
                controls_.朗读, controls_.停止, controls_.速度, controls_.暂停,
                highlight_,     &session_,      &facilities_};
    ShowReadingSession(reading_);
    connect(controls_.朗读, &QPushButton::clicked, this,
            [this] { OnReadClicked(reading_, speech_); });
    connect(controls_.停止, &QPushButton::clicked, this,
            [this] { OnStopClicked(reading_, speech_); });
    connect(controls_.暂停, &QPushButton::clicked, this,
            [this] { OnPauseClicked(reading_, speech_); });
    speech_.SetReadingEventHandler(
        this, [this](const ReadingEvent &event) { OnReadingEvent(reading_, event); });
    controls_.文本->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(controls_.文本, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) {
                OnTextContextMenuRequested(reading_, speech_, position);
            });
    // Each entry pairs a key with a plain function pointer; the lambda captures that pointer by
    // value, so the table may end with this scope.
    const std::pair<Qt::Key, void (*)(const ReadingControls &, SpeechSynth &)> readingKeys[] = {
        {Qt::Key_F5, &OnReadKeyPressed},
        {Qt::Key_F6, &OnPauseKeyPressed},
        {Qt::Key_F7, &OnStopKeyPressed}};
    for (const auto &[key, handler] : readingKeys) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, handler] { handler(reading_, speech_); });
    }
    speech_.SetOutputFailureHandler([this] {
        // With the window as context, the queued call runs on the window's thread, and Qt drops it
        // if the window is deleted before it is delivered.
        QMetaObject::invokeMethod(
            this, [this] { OnSoundOutputFailed(reading_, soundFailureTold_); },
            Qt::QueuedConnection);
    });
    userReadings_ = std::make_unique<UserReadingsWatch>(
        speech_, MandarinData::UserListPath(facilities_.paths.SettingsFolder()),
        *facilities_.messageBoxes, this);
    connect(controls_.速度, &QSlider::valueChanged, this,
            [this] { OnSpeedChanged(reading_, speech_); });
    connect(controls_.导出, &QPushButton::clicked, this,
            [this] { OnExportClicked(reading_, controls_.声音, speech_); });
    // Connected before RunCreationSequence writes the welcome text, so that text sets the status
    // too.
    connect(controls_.文本, &QPlainTextEdit::textChanged, this,
            [this] { RefreshReadingStatus(reading_, StatusTrigger::ContentChanged); });
    // Without tracking, Qt sends mouseMoveEvent only while a button is held, and the MouseMoved
    // status refresh would not happen on a plain hover.
    setMouseTracking(true);
    connect(controls_.时钟1, &QTimer::timeout, this, [this] { FadeInTick(*this); });
    connect(controls_.时钟2, &QTimer::timeout, this, [this] { FadeOutTick(*this); });
    connect(controls_.按钮4, &QPushButton::clicked, this,
            [this] { ShowSettingsWindow(facilities_); });

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Goes through closeEvent like any other close, so Esc fades out too.
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // layout_ starts value-initialised with null pointers; it must be filled here, before the
    // first resize or frame change reads it.
    layout_ = {.window = this,
               .文本 = controls_.文本,
               .标签1 = controls_.标签1,
               .助手 = controls_.助手,
               .标签2 = controls_.标签2,
               .按钮1 = controls_.按钮1,
               .按钮2 = controls_.按钮2,
               .分组框1 = controls_.分组框1,
               .按钮3 = controls_.按钮3,
               .按钮5 = controls_.按钮5,
               .按钮6 = controls_.按钮6,
               .按钮7 = controls_.按钮7,
               .按钮8 = controls_.按钮8,
               .按钮9 = controls_.按钮9,
               .朗读 = controls_.朗读,
               .停止 = controls_.停止,
               .暂停 = controls_.暂停,
               .按钮4 = controls_.按钮4,
               .导出 = controls_.导出,
               .标签3 = controls_.标签3,
               .速度 = controls_.速度,
               .分组框2 = controls_.分组框2,
               .panel = &panel_};
    connect(controls_.按钮1, &QPushButton::clicked, this, [this] {
        // importedFile_ is passed by reference, so the handler can replace the file held open
        // until the next confirmed import.
        OnImportClicked(facilities_, this, controls_.导入文本, *controls_.文本, importedFile_);
    });
    connect(controls_.按钮9, &QPushButton::clicked, this, [this] {
        OnExportTextClicked(facilities_, this, controls_.导出文本, *controls_.文本);
    });
    connect(controls_.按钮6, &QPushButton::clicked, this, [this] {
        OnClearClicked(facilities_.paths.TextBackupFile(), *facilities_.messageBoxes, this,
                       *controls_.文本);
    });
    connect(controls_.按钮7, &QPushButton::clicked, this, [this] {
        OnRestoreClicked(facilities_.paths.TextBackupFile(), this, *controls_.文本);
    });
    connect(controls_.按钮2, &QPushButton::clicked, this,
            [this] { OnPanelToggleClicked(layout_); });
    // The watcher and resizeEvent and moveEvent all pass the same framing_, so every path updates
    // one shared record of the frame.
    WindowFrame::Watch(this, [this] { OnMainWindowFrameChange(layout_, framing_); });
    connect(controls_.按钮3, &QPushButton::clicked, this,
            [this] { OnEjectClicked(*facilities_.cdDrive); });
    connect(controls_.按钮5, &QPushButton::clicked, this,
            [this] { OnCloseTrayClicked(*facilities_.cdDrive); });
    connect(controls_.按钮8, &QPushButton::clicked, this,
            [this] { OnHomePageClicked(*facilities_.browser); });
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    // Also the first sizing, when the window is shown: it never appears with its
    // controls at their declared places.
    ApplyMainLayout(layout_);
    OnMainWindowFrameChange(layout_, framing_);
    QWidget::resizeEvent(event);
}

void MainWindow::moveEvent(QMoveEvent *event) {
    // The window manager's framing moves the window; Qt learns the frame with that move.
    OnMainWindowFrameChange(layout_, framing_);
    QWidget::moveEvent(event);
}

void MainWindow::showEvent(QShowEvent *event) {
    // Sent before the window is mapped, when it is still time to make room for the frame.
    if (!event->spontaneous())
        OnMainWindowShowing(layout_, framing_);
    QWidget::showEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event) {
    // Only the window's own surface counts, not a move over one of its controls.
    if (!childAt(event->position().toPoint()))
        RefreshReadingStatus(reading_, StatusTrigger::MouseMoved);
    QWidget::mouseMoveEvent(event);
}

// Trace: the first close finds destroying_ false, starts the fade and is ignored, so the window
// stays. 1980 ms later Destroy sets destroying_ and calls close(), this event is accepted, and
// WA_DeleteOnClose deletes the window. A close during the wait is ignored, because
// OnMainWindowCloseRequest returns early once closing_ is set.
void MainWindow::closeEvent(QCloseEvent *event) {
    // Every way of closing (close box, Alt+F4, system menu, Esc) fades out first; the
    // close goes through only once the sequence has asked for the window's destruction.
    if (!destroying_)
        OnMainWindowCloseRequest(*this);
    event->setAccepted(destroying_);
}

void MainWindow::StopSpeech() {
    speech_.Stop();
}

void MainWindow::Destroy() {
    // Set before close() so the closeEvent it triggers accepts rather than starting another fade.
    destroying_ = true;
    // Inside the close event that ran the sequence this does nothing: that close then
    // goes through on its own.
    close();
}
