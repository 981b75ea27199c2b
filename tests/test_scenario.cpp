// SPDX-License-Identifier: GPL-3.0-or-later
// A new user's session from start to restart, on a real X server with real sound: the
// real engine, the real mixer of the test sound server, real files; only the file
// dialogs and message boxes are answered by script. Each step checks the files, the
// sound and the screen.
#include "app/MainWindow.h"
#include "engine/SpeechSynth.h"
#include "platform/IniFile.h"
#include "platform/Mixer.h"
#include "platform/SkinEngine.h"
#include "platform/WindowWait.h"
#include "settings/SettingsWindow.h"
#include "settings/SkinCatalogue.h"
#include "support/ChildProcess.h"
#include "support/SinkRecorder.h"
#include "support/SoundFile.h"
#include "support/TestWindow.h"
#include "support/TextBackupWait.h"
#include "text/TextBackup.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

const QString Typed = QStringLiteral("春天来了，小草从地下探出头来。桃花开了，柳树发芽了。"
                                     "孩子们在田野里放风筝，笑声传得很远很远。");

// What the screen shows of a window right now, as a person would see it.
QImage OnScreen(QWidget *window) {
    return window->screen()->grabWindow(0).copy(window->frameGeometry()).toImage();
}

// Share of pixels that differ between two pictures of the same size.
double Difference(const QImage &a, const QImage &b) {
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return double(differing) / (a.width() * a.height());
}

QString Stored(const Paths &paths, const char *section, const char *key) {
    return IniFile::Read(paths.SettingsFile(), QString::fromUtf8(section), QString::fromUtf8(key));
}

bool SinkShowsLevel(int level) {
    const QList<int> volumes = SinkRecorder::SinkVolumes();
    const double expected = level * 65536.0 / 65535.0;
    return volumes.size() >= 2 && std::all_of(volumes.begin(), volumes.end(), [&](int volume) {
               return std::abs(volume - expected) <= 1.0;
           });
}

} // namespace

class ScenarioTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newUserSession();

private:
    // Starts the program's window (again): shown, and faded in to opaque on screen.
    MainWindow *Start(RealEngineWindow &session);
    void Click(QWidget *window, const char *unit);
};

MainWindow *ScenarioTest::Start(RealEngineWindow &session) {
    MainWindow &window = session.Open();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) ||
        !QTest::qWaitFor([&] { return !window.Controls().时钟1->isActive(); }, 20000))
        return nullptr;
    return &window;
}

void ScenarioTest::Click(QWidget *window, const char *unit) {
    auto *button = window->findChild<QPushButton *>(QString::fromUtf8(unit));
    QVERIFY2(button && button->isVisible() && button->isEnabled(), unit);
    QTest::mouseClick(button, Qt::LeftButton);
    // What the click started elsewhere (the export, the clear, the restore) has ended.
    for (const QPointer<WindowWait> wait : window->findChildren<WindowWait *>())
        QTRY_VERIFY_WITH_TIMEOUT(wait.isNull(), 60000);
}

void ScenarioTest::newUserSession() {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        SinkRecorder::SinkName().isEmpty())
        QSKIP("needs the X server and the sound server of scripts/test-env");
    RealEngineWindow session({.open = false});
    session.facilities.mixers =
        Mixers::CreateAlsaSource(); // the real mixer of the test sound server
    const ScriptedDialogs &dialogs = session.dialogs;
    // Without a stored volume the first start turns the system volume to 0 (the stored
    // volume then reads as 0), so this user has set it to full before.
    QVERIFY(IniFile::Write(session.dir.paths.SettingsFile(), QStringLiteral("Sound"),
                           QStringLiteral("size"), QStringLiteral("100")));

    // Start: the welcome text, opaque on screen, the stored volume on the sink.
    MainWindow *window = Start(session);
    QVERIFY(window);
    QCOMPARE(window->windowOpacity(), 1.0);
    const QImage firstLook = OnScreen(window);
    QVERIFY(!firstLook.isNull());
    QVERIFY(window->Controls().文本->toPlainText().startsWith(QStringLiteral("欢迎使用")));
    QTRY_VERIFY(SinkShowsLevel(100 * 650));

    // Type Chinese text through the input method, as Chinese is typed.
    window->Controls().文本->setFocus();
    QTest::keyClick(window->Controls().文本, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->Controls().文本, Qt::Key_Delete);
    QInputMethodEvent typing;
    typing.setCommitString(Typed.repeated(6));
    QApplication::sendEvent(window->Controls().文本, &typing);
    QCOMPARE(window->Controls().标签1->text(), QStringLiteral("点击 开始朗读 即可开始朗读内容"));

    // Read it and hear it.
    SinkRecorder recorder;
    QVERIFY(recorder.Start());
    window->Controls().速度->setValue(25);
    Click(window, "朗读");
    QCOMPARE(window->Controls().标签1->text(), QStringLiteral("正在朗读中……"));
    QVERIFY2(recorder.WaitForSteadyFlow(1.0, 15000), "nothing reached the sink");
    qsizetype now = recorder.SampleCount();
    QVERIFY(recorder.Rms(now - SinkRecorder::Rate, now) > 0.02);

    // Faster during the reading: stored, shown, and still heard.
    window->Controls().速度->setValue(40);
    QCOMPARE(window->Controls().标签1->text(), QStringLiteral("朗读速度：15"));
    QCOMPARE(Stored(session.dir.paths, "QVT", "QVT"), QStringLiteral("40"));
    QVERIFY(recorder.WaitForRecorded(now, 1.5));
    now = recorder.SampleCount();
    QVERIFY(recorder.Rms(now - SinkRecorder::Rate, now) > 0.02);

    // Stop: silence within 200 ms.
    Click(window, "停止");
    const qsizetype atStop = recorder.SampleCount();
    QVERIFY(recorder.WaitForRecorded(atStop, 0.8));
    recorder.Stop();
    QVERIFY(recorder.EndOfSound(atStop) - atStop < SinkRecorder::Rate / 5);
    QCOMPARE(window->Controls().标签1->text(), QStringLiteral("朗读已终止！"));
    QCOMPARE(LoadTextBackupAndWait(session.dir.paths), Typed.repeated(6));

    // Export a WAV.
    const QString wav = session.dir.file(QStringLiteral("春天.wav"));
    session.dialogs.fileAnswers << wav;
    Click(window, "导出");
    const SoundFile sound = ReadSoundInfo(wav);
    QVERIFY(sound.opened);
    QCOMPARE(sound.rate, 22050);
    QCOMPARE(sound.channels, 1);
    QVERIFY(sound.frames > 22050 * 5);

    // Clear through the panel.
    Click(window, "按钮2");
    QCOMPARE(window->frameGeometry().width(), 633);
    Click(window, "按钮6");
    QVERIFY(window->Controls().文本->toPlainText().isEmpty());

    // Restart, restore.
    window = Start(session);
    QVERIFY(window);
    QVERIFY(window->Controls().文本->toPlainText().startsWith(QStringLiteral("欢迎使用")));
    QCOMPARE(window->Controls().速度->value(), 40);
    Click(window, "按钮2");
    Click(window, "按钮7");
    QCOMPARE(window->Controls().文本->toPlainText(), Typed.repeated(6));
    Click(window, "按钮2");
    QCOMPARE(window->frameGeometry().width(), 548);

    // Settings: apply a skin, then confirm it; the screen changes with it.
    const QImage defaultLook = OnScreen(window);
    Click(window, "按钮4");
    QPointer<SettingsWindow> settings = OpenSettingsWindow();
    QVERIFY(settings);
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    settings->组合框1->setCurrentIndex(5); // 木头框
    Click(settings, "按钮2");
    QCOMPARE(session.facilities.skins->AttachedResource(),
             SkinCatalogue()[5].resource.toByteArray());
    QTRY_VERIFY2_WITH_TIMEOUT(Difference(defaultLook, OnScreen(window)) > 0.3,
                              "the main window did not change its look", 10000);
    QVERIFY(Stored(session.dir.paths, "Skin", "qvt").isEmpty());
    Click(settings, "按钮1");
    QCOMPARE(Stored(session.dir.paths, "Skin", "qvt"), QStringLiteral("5"));
    QTRY_VERIFY(settings.isNull() || !settings->isVisible());

    // The volume: the sink follows the slider, and the file keeps it.
    Click(window, "按钮4");
    settings = OpenSettingsWindow();
    QVERIFY(settings);
    settings->滑块条1->setValue(71);
    QTRY_VERIFY(SinkShowsLevel(70 * 650));
    QCOMPARE(Stored(session.dir.paths, "Sound", "size"), QStringLiteral("70"));
    QCOMPARE(settings->标签3->text(), QStringLiteral("当前音量：70"));
    Click(settings, "按钮3");

    // Close: faded out and gone after the wait.
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
    session.Discard();

    // Someone turns the system volume down meanwhile; the next start puts it back.
    QVERIFY(RunProcess(QStringLiteral("pactl"), {QStringLiteral("set-sink-volume"),
                                                 SinkRecorder::SinkName(), QStringLiteral("1000")})
                .Succeeded());
    window = Start(session);
    QVERIFY(window);
    QCOMPARE(session.facilities.skins->AttachedResource(),
             SkinCatalogue()[5].resource.toByteArray());
    QCOMPARE(window->Controls().速度->value(), 40);
    QTRY_VERIFY(SinkShowsLevel(70 * 650));
    QVERIFY(Difference(defaultLook, OnScreen(window)) > 0.3);
    QVERIFY(dialogs.boxes.size() == 1); // the export's question, nothing else
}

QTEST_MAIN(ScenarioTest)
#include "test_scenario.moc"
