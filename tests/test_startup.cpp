// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's creation sequence: its fixed order across the layers, and what a
// start without voices, without settings or without a mixer looks like.
#include "app/Fade.h"
#include "app/MainWindow.h"
#include "platform/IniFile.h"
#include "settings/ReadingVolume.h"
#include "settings/SkinCatalogue.h"
#include "settings/Skins.h"
#include "support/LayerCalls.h"
#include "support/TestWindow.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

const QString Welcome = QStringLiteral("欢迎使用Tovik朗读助手！\n\n您使用的当前版本为 V1.2\n\n"
                                       "请您点击 设置 查看是否有最新版本。\n\n谢谢您的使用！");

// One timeline of the calls the creation makes into every layer: the engine's own list.
struct Timeline {
    explicit Timeline(TestWindow &f)
        : calls(f.speech.calls), layers(f.facilities, &f.speech.calls) {
        f.dir.mixers.log->timeline = &calls;
    }
    QStringList &calls;
    LayerCalls layers;
};

void Store(const TestWindow &f, const char *section, const char *key, const QString &value) {
    QVERIFY(IniFile::Write(f.dir.paths.SettingsFile(), QString::fromUtf8(section),
                           QString::fromUtf8(key), value));
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void creationRunsItsStepsInTheFixedOrder();
    void failedStartsStillOpenTheWindow_data();
    void failedStartsStillOpenTheWindow();
    void restartAlwaysShowsTheWelcomeText();
};

void StartupTest::creationRunsItsStepsInTheFixedOrder() {
    TestWindow f({.open = false});
    Store(f, "Skin", "qvt", QStringLiteral("5"));
    Store(f, "QVT", "QVT", QStringLiteral("50"));
    Store(f, "Sound", "size", QStringLiteral("50"));
    Timeline timeline(f);
    MainWindow &window = f.Open();

    QCOMPARE(timeline.calls, QStringList({"Prepare", "ListVoices",     // voices
                                          "opacity:0",                 // fade-in starts
                                          "skin:5",                    // stored skin "木头框"
                                          "tray:show", "tray:balloon", // icon, then balloon
                                          "SetRate:8",                 // stored speed
                                          "MixerOpen", "MixerSetLevels:32500,32500",
                                          "MixerClose"})); // stored volume
    // Nothing else has happened yet: the window is not shown and fades in from 0. Only a
    // platform that shows translucent windows is asked to make it so; the headless one of
    // most tests leaves it opaque.
    QCOMPARE(window.FadeLevel(), 0);
    QCOMPARE(window.windowOpacity(),
             QGuiApplication::platformName() == QLatin1String("xcb") ? 0.0 : 1.0);
    QVERIFY(window.Controls().时钟1->isActive());
    QCOMPARE(window.Controls().文本->toPlainText(), Welcome);
    QCOMPARE(window.Controls().速度->value(), 50);
}

void StartupTest::failedStartsStillOpenTheWindow_data() {
    // A null stored text means the key is not in the file at all.
    QTest::addColumn<QStringList>("voices");
    QTest::addColumn<QString>("storedSkin");
    QTest::addColumn<QString>("storedSpeed");
    QTest::addColumn<QString>("storedVolume");
    QTest::addColumn<bool>("mixerOpens");
    QTest::addColumn<QString>("expectedSkin");
    QTest::addColumn<int>("expectedPosition");
    QTest::addColumn<QStringList>("expectedMixerCalls");
    const QStringList someVoices = {QStringLiteral("普通话（男声）")};
    const QString none;
    const QStringList untouched;
    const QStringList muted = {"MixerOpen", "MixerSetLevels:0,0", "MixerClose"};
    // A first start leaves the system volume alone and reads at the normal speed.
    QTest::newRow("no voice, no settings file")
        << QStringList() << none << none << none << true << "skin:0" << 25 << untouched;
    QTest::newRow("no settings file")
        << someVoices << none << none << none << true << "skin:0" << 25 << untouched;
    QTest::newRow("no settings file, mixer cannot be opened")
        << someVoices << none << none << none << false << "skin:0" << 25 << untouched;
    QTest::newRow("stored volume, mixer cannot be opened")
        << someVoices << none << none << "40" << false << "skin:0" << 25
        << QStringList{"MixerOpen"};
    QTest::newRow("stored volume 0 still mutes")
        << someVoices << none << none << "0" << true << "skin:0" << 25 << muted;
    QTest::newRow("stored volume empty reads as 0")
        << someVoices << none << none << "" << true << "skin:0" << 25 << muted;
    QTest::newRow("stored speed 0")
        << someVoices << none << "0" << none << true << "skin:0" << 1 << untouched;
    QTest::newRow("stored speed abc")
        << someVoices << none << "abc" << none << true << "skin:0" << 1 << untouched;
    QTest::newRow("stored skin 05")
        << someVoices << "05" << none << none << true << "skin:none" << 25 << untouched;
    QTest::newRow("stored skin 33")
        << someVoices << "33" << none << none << true << "skin:none" << 25 << untouched;
}

void StartupTest::failedStartsStillOpenTheWindow() {
    QFETCH(QStringList, voices);
    QFETCH(QString, storedSkin);
    QFETCH(QString, storedSpeed);
    QFETCH(QString, storedVolume);
    QFETCH(bool, mixerOpens);
    QFETCH(QString, expectedSkin);
    QFETCH(int, expectedPosition);
    QFETCH(QStringList, expectedMixerCalls);
    TestWindow f({.open = false}, voices);
    if (!storedSkin.isNull())
        Store(f, "Skin", "qvt", storedSkin);
    if (!storedSpeed.isNull())
        Store(f, "QVT", "QVT", storedSpeed);
    if (!storedVolume.isNull())
        Store(f, "Sound", "size", storedVolume);
    f.dir.mixers.log->opens = mixerOpens;
    Timeline timeline(f);
    MainWindow &window = f.Open();
    const ScriptedDialogs &dialogs = f.dialogs;

    QCOMPARE(window.Controls().助手->count(), voices.size());
    QCOMPARE(window.Controls().助手->currentIndex(), voices.isEmpty() ? -1 : 0);
    QCOMPARE(window.Controls().文本->toPlainText(), Welcome);
    QVERIFY(timeline.calls.contains(expectedSkin));
    QCOMPARE(FindSkinNumber(*f.facilities.skins),
             expectedSkin == QStringLiteral("skin:none")
                 ? std::nullopt
                 : std::optional<int>(expectedSkin.mid(5).toInt()));
    QCOMPARE(window.Controls().速度->value(), expectedPosition);
    QVERIFY(
        timeline.calls.contains(QStringLiteral("SetRate:%1").arg(expectedPosition == 1 ? -12 : 0)));
    QVERIFY(window.Controls().时钟1->isActive()); // the window goes on to fade in
    QCOMPARE(f.dir.mixers.log->calls, expectedMixerCalls);
    // Only a stored volume that cannot be applied is worth a box, and the creation carries on
    // past it: the skin and the welcome text are in place all the same.
    if (!mixerOpens && !storedVolume.isNull()) {
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes[0].text, QStringLiteral("系统音量打开失败!,您可能听不到声音!"));
        QCOMPARE(dialogs.boxes[0].text, MixerFailureText);
        QVERIFY(dialogs.boxes[0].title.isNull());
        QCOMPARE(dialogs.boxes[0].icon, MessageBoxes::Icon::Warning);
        QVERIFY(!dialogs.boxes[0].yesNo);
    } else {
        QVERIFY(dialogs.boxes.isEmpty());
    }
    // Nothing of a first start is written back until the user changes it.
    if (storedSkin.isNull() && storedSpeed.isNull() && storedVolume.isNull())
        QVERIFY(!QFile::exists(f.dir.paths.SettingsFile()));
}

void StartupTest::restartAlwaysShowsTheWelcomeText() {
    TestWindow f;
    f.window->Controls().文本->setPlainText(QStringLiteral("上一次的文字"));
    f.Open();
    QCOMPARE(f.Content(), Welcome);
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
