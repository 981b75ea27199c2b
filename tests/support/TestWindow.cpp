// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestWindow.h"

#include "engine/AlsaSink.h"
#include "engine/EspeakSynth.h"
#include "pinyin/MandarinData.h"
#include "platform/WindowWait.h"
#include "text/TextBackup.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

MainWindowFixture::MainWindowFixture(const WindowSetup &setup)
    : dir(setup.withEncounter), setup_(setup) {}

MainWindowFixture::~MainWindowFixture() {
    Discard();
}

// Open needs the engine stored here, so subclasses call Begin from their constructor bodies, after
// their speech member exists.
void MainWindowFixture::Begin(SpeechSynth &speech) {
    speech_ = &speech;
    if (setup_.open)
        Open();
}

MainWindow &MainWindowFixture::Open() {
    // Any earlier window is deleted, and its backups awaited, first, so one window exists at a
    // time.
    Discard();
    window = new MainWindow(*speech_, facilities);
    if (setup_.deleteOnClose)
        window->setAttribute(Qt::WA_DeleteOnClose);
    if (setup_.show) {
        window->show();
        // qVerify is called directly because QVERIFY returns without a value, which this function
        // cannot do; on failure the window is still returned.
        QTest::qVerify(QTest::qWaitForWindowExposed(window), "the window is exposed", "", __FILE__,
                       __LINE__);
    }
    return *window;
}

void MainWindowFixture::Discard() {
    // When the window is already gone, data() is null and the delete does nothing; the backups are
    // awaited either way.
    delete window.data();
    WaitForTextBackups();
}

// Looked up by object name; null when the window has no such child.
QWidget *MainWindowFixture::Control(const char *unit) const {
    return window->findChild<QWidget *>(QString::fromUtf8(unit));
}

QPushButton *MainWindowFixture::Button(const char *unit) const {
    return window->findChild<QPushButton *>(QString::fromUtf8(unit));
}

void MainWindowFixture::Click(QPushButton *button) const {
    // Fails the test before clicking when the button is missing, hidden or disabled.
    QVERIFY(button);
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
    WaitForTheWork();
}

void MainWindowFixture::WaitForTheWork(int timeoutMs) const {
    if (!window)
        return;
    // Each waiter is watched through a QPointer and must be destroyed within the timeout; waiters
    // made after this list is taken are not waited for.
    for (const QPointer<WindowWait> wait : window->findChildren<WindowWait *>())
        QTRY_VERIFY_WITH_TIMEOUT(wait.isNull(), timeoutMs);
}

void MainWindowFixture::ClickOnPanel(QPushButton *button) const {
    QVERIFY(button);
    // A hidden button is taken to lie on the extra panel, which 按钮2 opens first.
    if (!button->isVisible())
        Click(window->Controls().按钮2);
    Click(button);
}

void MainWindowFixture::ToggleExtraPanel() const {
    // Unlike Click, this checks nothing and does not wait for the work.
    QTest::mouseClick(window->Controls().按钮2, Qt::LeftButton);
}

QSize MainWindowFixture::Outer() const {
    return window->frameGeometry().size();
}

void MainWindowFixture::ResizeOuter(int width, int height) {
    // The frame is the outer size minus the inner size. With an outer 820x640 and an inner
    // 800x600, the frame is 20x40, so ResizeOuter(1000, 700) resizes the inner part to 980x660.
    const QSize frame = Outer() - window->size();
    window->resize(width - frame.width(), height - frame.height());
}

void MainWindowFixture::ExportSound(const QString &path) {
    // Queues the path as the answer to the export's file dialog before clicking.
    dialogs.fileAnswers << path;
    QTest::mouseClick(window->Controls().导出, Qt::LeftButton);
    WaitForTheWork();
}

QString MainWindowFixture::Content() const {
    return window->Controls().文本->toPlainText();
}

QString MainWindowFixture::Status() const {
    return window->Controls().标签1->text();
}

TestWindow::TestWindow(const WindowSetup &setup, const QStringList &voices)
    : MainWindowFixture(setup), speech(voices) {
    // Called in the body because the base is built before `speech`.
    Begin(speech);
}

TestWindow::~TestWindow() {
    // Deletes the window while `speech` still exists; the base destructor's Discard then finds no
    // window.
    Discard();
}

// The real engine, whose sound outputs pass through the watch so a test can see when readings take
// and release the device.
RealEngineWindow::RealEngineWindow(const WindowSetup &setup)
    : MainWindowFixture(setup),
      speech(std::make_unique<EspeakSynth>(RenderHelpers::BesideProgram(dir.paths.ProgramFolder()),
                                           MandarinData::TablePath(dir.paths.ProgramFolder()),
                                           SoundFileSink::WavDataLimit,
                                           sound.Wrap(AlsaSink::Source()))) {
    Begin(*speech);
}

RealEngineWindow::~RealEngineWindow() {
    // The window goes before the engine is destroyed.
    Discard();
    speech->Destroy();
}
