// The main window's creation sequence: its fixed order across the layers, and what a
// start without voices, without settings or without a mixer looks like.
#include "app/Fade.h"
#include "app/MainWindow.h"
#include "platform/IniFile.h"
#include "platform/SkinEngine.h"
#include "platform/TrayNotify.h"
#include "platform/WindowEffects.h"
#include "settings/SkinCatalogue.h"
#include "settings/Skins.h"
#include "support/RecordingSpeech.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramDir.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

const QString Welcome = QStringLiteral("欢迎使用Tovik朗读助手！\n\n您使用的当前版本为 V1.2\n\n"
                                       "请您点击 设置 查看是否有最新版本。\n\n谢谢您的使用！");

// One timeline of the calls the creation makes into every layer.
struct Timeline {
    explicit Timeline(RecordingSpeech &speech, TempProgramDir &dir) : calls(speech.calls) {
        WindowEffects::SetOpacityObserver(
            [this](QWidget *, int level) { calls << QStringLiteral("opacity:%1").arg(level); });
        SkinEngine::SetAttachObserver([this](QByteArrayView resource) {
            int number = -1;
            for (int i = 0; i < SkinCount; ++i)
                if (SkinCatalogue()[i].resource == resource)
                    number = i;
            calls << (resource.isEmpty() ? QStringLiteral("skin:none")
                                         : QStringLiteral("skin:%1").arg(number));
        });
        TrayNotify::SetObserver([this](TrayNotify::Message message, const TrayNotify::Record &) {
            calls << QStringLiteral("tray:%1").arg(message);
        });
        dir.mixers.log->timeline = &calls;
    }
    ~Timeline() {
        WindowEffects::SetOpacityObserver({});
        SkinEngine::SetAttachObserver({});
        TrayNotify::SetObserver({});
    }
    QStringList &calls;
};

void Store(const char *section, const char *key, const QString &value) {
    QVERIFY(IniFile::Write(ProgramDirectory::SettingsFile(), QString::fromUtf8(section),
                           QString::fromUtf8(key), value));
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { CurrentSkin().clear(); }
    void creationRunsItsStepsInTheFixedOrder();
    void failedStartsStillOpenTheWindow_data();
    void failedStartsStillOpenTheWindow();
    void restartAlwaysShowsTheWelcomeText();
};

void StartupTest::creationRunsItsStepsInTheFixedOrder() {
    TempProgramDir dir;
    Store("Skin", "qvt", QStringLiteral("5"));
    Store("QVT", "QVT", QStringLiteral("50"));
    Store("Sound", "size", QStringLiteral("50"));
    RecordingSpeech speech;
    Timeline timeline(speech, dir);
    MainWindow window(speech);

    QCOMPARE(timeline.calls, QStringList({"Prepare", "ListVoices", // voices
                                          "opacity:0",             // fade-in starts
                                          "skin:5",                // stored skin "木头框"
                                          "tray:0", "tray:1",      // icon, then balloon
                                          "SetRate:8",             // stored speed
                                          "MixerOpen:4", "MixerSetLevels:32500,32500",
                                          "MixerFinish:2"})); // stored volume
    // Nothing else has happened yet: the window is not shown and fades in from 0.
    QCOMPARE(window.windowOpacity(), 0.0);
    QVERIFY(window.时钟1->isActive());
    QCOMPARE(window.文本->toPlainText(), Welcome);
    QCOMPARE(window.速度->value(), 50);
}

void StartupTest::failedStartsStillOpenTheWindow_data() {
    QTest::addColumn<QStringList>("voices");
    QTest::addColumn<bool>("settingsFile");
    QTest::addColumn<QString>("storedSkin");
    QTest::addColumn<bool>("mixerOpens");
    QTest::addColumn<QString>("expectedSkin");
    QTest::addColumn<QString>("expectedLevels");
    const QStringList someVoices = {QStringLiteral("普通话（男声）")};
    QTest::newRow("no voice, no settings file")
        << QStringList() << false << QString() << true << "skin:0"
        << "MixerSetLevels:0,0";
    QTest::newRow("no settings file") << someVoices << false << QString() << true << "skin:0"
                                      << "MixerSetLevels:0,0";
    QTest::newRow("mixer cannot be opened")
        << someVoices << false << QString() << false << "skin:0" << QString();
    QTest::newRow("stored skin 05") << someVoices << true << "05" << true << "skin:none"
                                    << "MixerSetLevels:0,0";
    QTest::newRow("stored skin 33") << someVoices << true << "33" << true << "skin:none"
                                    << "MixerSetLevels:0,0";
}

void StartupTest::failedStartsStillOpenTheWindow() {
    QFETCH(QStringList, voices);
    QFETCH(bool, settingsFile);
    QFETCH(QString, storedSkin);
    QFETCH(bool, mixerOpens);
    QFETCH(QString, expectedSkin);
    QFETCH(QString, expectedLevels);
    TempProgramDir dir;
    if (settingsFile)
        Store("Skin", "qvt", storedSkin);
    dir.mixers.log->opens = mixerOpens;
    ScriptedDialogs dialogs;
    RecordingSpeech speech(voices);
    Timeline timeline(speech, dir);
    MainWindow window(speech);

    QCOMPARE(window.助手->count(), voices.size());
    QCOMPARE(window.助手->currentIndex(), voices.isEmpty() ? -1 : 0);
    QCOMPARE(window.文本->toPlainText(), Welcome);
    QVERIFY(timeline.calls.contains(expectedSkin));
    QCOMPARE(window.速度->value(), 1);
    QVERIFY(timeline.calls.contains(QStringLiteral("SetRate:-12")));
    QVERIFY(window.时钟1->isActive()); // the window goes on to fade in
    if (mixerOpens) {
        QVERIFY(timeline.calls.contains(expectedLevels));
        QVERIFY(dialogs.boxes.isEmpty());
    } else {
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes[0].text, QStringLiteral("系统音量打开失败!,您可能听不到声音!"));
        QVERIFY(dialogs.boxes[0].title.isNull());
        QCOMPARE(dialogs.boxes[0].flags, 0x30u);
        QVERIFY(!timeline.calls.join(u' ').contains(QStringLiteral("MixerSetLevels")));
    }
}

void StartupTest::restartAlwaysShowsTheWelcomeText() {
    TempProgramDir dir;
    RecordingSpeech speech;
    {
        MainWindow first(speech);
        first.文本->setPlainText(QStringLiteral("上一次的文字"));
    }
    MainWindow second(speech);
    QCOMPARE(second.文本->toPlainText(), Welcome);
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
