// SPDX-License-Identifier: GPL-3.0-or-later
// The reading volume on the real system mixer: the ALSA simple mixer of the private sound
// server that scripts/test-env starts, read back with pactl; and, in a child process
// whose ALSA finds neither a sound server nor a card, the mixer that cannot be opened.
#include "app/MainWindow.h"
#include "engine/SpeechSynth.h"
#include "platform/IniFile.h"
#include "platform/Mixer.h"
#include "settings/ReadingVolume.h"
#include "settings/SettingsWindow.h"
#include "support/ChildProcess.h"
#include "support/SinkRecorder.h"
#include "support/TestWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Set in the environment of the child that runs without any sound server or card.
constexpr const char *NoSoundChildVariable = "TOVIK_TEST_NO_SOUND_CHILD";

// `volume` on the sink's own 0..65536 scale, or as pactl reads it ("70%").
bool SetSinkVolume(const QString &volume, const QString &sink = SinkRecorder::SinkName()) {
    // The result is only whether the pactl run succeeded; the sink itself is not read back here.
    return RunProcess(QStringLiteral("pactl"), {QStringLiteral("set-sink-volume"), sink, volume})
        .Succeeded();
}

// A raw number on the sink's own scale; the tests set 12345 first, so that only a write by the
// program can bring the level they wait for.
bool SetSinkVolume(int volume) {
    return SetSinkVolume(QString::number(volume));
}

bool Pactl(const QStringList &arguments) {
    return RunProcess(QStringLiteral("pactl"), arguments).Succeeded();
}

// Whether every channel shows `level` of 0..65535, within one step of the sink's scale.
bool SinkShowsLevel(int level) {
    // One entry per channel of the sink.
    const QList<int> volumes = SinkRecorder::SinkVolumes();
    // Fewer than two channels, including the empty list when there is no sink, never counts as a
    // match.
    if (volumes.size() < 2)
        return false;
    // Maps 0..65535 onto the sink's 0..65536 scale: 32500 gives about 32500.5, so 32500 and 32501
    // both pass the one-step check.
    const double expected = level * 65536.0 / 65535.0;
    for (int volume : volumes) {
        if (std::abs(volume - expected) > 1.0)
            return false;
    }
    return true;
}

// Used only as the failure message of QTRY_VERIFY2, so a timeout shows what the sink actually
// held.
QString Describe(const QList<int> &volumes) {
    QStringList parts;
    for (int volume : volumes)
        parts << QString::number(volume);
    return QStringLiteral("sink volumes: ") + parts.join(u',');
}

} // namespace

// QtTest runs the private slots in order, each `_data` slot feeding rows to the test of the same
// name; in the no-sound child, only the last test does real work and every sink test skips.
class VolumeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void sliderSetsTheSinkVolume_data();
    void sliderSetsTheSinkVolume();
    void startUpAppliesTheStoredVolumeToTheSink_data();
    void startUpAppliesTheStoredVolumeToTheSink();
    void firstStartLeavesTheSystemVolumeAndIsHeard();
    void realMixerMapsTheScaleOntoTheElementsRange_data();
    void realMixerMapsTheScaleOntoTheElementsRange();
    void everyChannelOfASurroundSinkFollows();
    void withoutSoundServerOrCardTheBoxShowsAndLabelAndFileFollow();

private:
    // Set only in a parent run with a sink; false in the child, so every sink test skips there.
    bool haveSink_ = false;
    // Only the first channel's value is used, when the sink is put back.
    QList<int> sinkBefore_;
};

// The child has no sound server, so it reads nothing and leaves haveSink_ false.
void VolumeTest::initTestCase() {
    if (IsChildRun(NoSoundChildVariable))
        return;
    haveSink_ = !SinkRecorder::SinkName().isEmpty();
    if (haveSink_)
        sinkBefore_ = SinkRecorder::SinkVolumes();
}

// One value given to pactl sets every channel, so all channels go back to the first channel's old
// level.
void VolumeTest::cleanupTestCase() {
    // Other tests record from the same sink: leave it as it was found.
    if (haveSink_ && !sinkBefore_.isEmpty())
        SetSinkVolume(sinkBefore_.first());
}

// The slider position is the stored value plus one, and the sink level is the stored value times
// 650: position 51 stores 50, which gives 32500.
void VolumeTest::sliderSetsTheSinkVolume_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("stored");
    QTest::newRow("position 1") << int(Qt::Key_Home) << 1 << 0 << "0";
    QTest::newRow("position 51") << int(Qt::Key_PageUp) << 51 << 32500 << "50";
    QTest::newRow("position 101") << int(Qt::Key_End) << 101 << 65000 << "100";
}

void VolumeTest::sliderSetsTheSinkVolume() {
    QFETCH(int, key);
    QFETCH(int, position);
    QFETCH(int, level);
    QFETCH(QString, stored);
    if (!haveSink_)
        QSKIP("no private sound server (run under scripts/test-env)");
    TestWindow f({.open = false});
    const TempProgramDir &dir = f.dir;
    const ScriptedDialogs &dialogs = f.dialogs;
    // Written before Open so that start-up applies it: 45 × 650 = 29250 on the sink.
    IniFile::Write(dir.file("Quenra.ini"), "Sound", "size", "45"); // the slider opens at 46
    f.facilities.mixers = Mixers::CreateAlsaSource();
    MainWindow &main = f.Open();
    QTRY_VERIFY(SinkShowsLevel(45 * 650));
    // Moves the sink away from 29250, so the level checked later can come only from the slider.
    QVERIFY(SetSinkVolume(12345));

    QTest::mouseClick(main.Controls().按钮4, Qt::LeftButton);
    SettingsWindow *window = OpenSettingsWindow();
    QVERIFY(window);
    QCOMPARE(window->滑块条1->value(), 46);
    // Home goes to 1, End to 101.
    QTest::keyClick(window->滑块条1, Qt::Key(key)); // PageUp: 46 + 5
    QCOMPARE(window->滑块条1->value(), position);

    // Waits, because the write reaches pactl asynchronously.
    QTRY_VERIFY2(SinkShowsLevel(level), qPrintable(Describe(SinkRecorder::SinkVolumes())));
    QCOMPARE(window->标签3->text(), QStringLiteral("当前音量：") + stored);
    QCOMPARE(IniFile::Read(dir.file("Quenra.ini"), "Sound", "size"), stored);
    // A mixer that works raises no warning box.
    QVERIFY(dialogs.boxes.isEmpty());
    delete window;
}

void VolumeTest::startUpAppliesTheStoredVolumeToTheSink_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("level");
    // Out-of-range stored values are held to 0..100: 500 gives 65000, and -20 gives 0.
    QTest::newRow("0 still mutes") << "0" << 0;
    QTest::newRow("50") << "50" << 32500;
    QTest::newRow("100") << "100" << 65000;
    QTest::newRow("500 held at 100") << "500" << 65000;
    QTest::newRow("-20 held at 0") << "-20" << 0;
}

void VolumeTest::startUpAppliesTheStoredVolumeToTheSink() {
    QFETCH(QString, stored);
    QFETCH(int, level);
    if (!haveSink_)
        QSKIP("no private sound server (run under scripts/test-env)");
    TestWindow f({.open = false});
    IniFile::Write(f.dir.file("Quenra.ini"), "Sound", "size", stored);
    f.facilities.mixers = Mixers::CreateAlsaSource();
    // Set before Open, so a match afterwards proves that start-up wrote the stored value.
    QVERIFY(SetSinkVolume(12345));
    f.Open();
    QTRY_VERIFY2(SinkShowsLevel(level), qPrintable(Describe(SinkRecorder::SinkVolumes())));
    QVERIFY(f.dialogs.boxes.isEmpty());
}

void VolumeTest::firstStartLeavesTheSystemVolumeAndIsHeard() {
    if (!haveSink_)
        QSKIP("no private sound server (run under scripts/test-env)");
    RealEngineWindow f({.open = false}); // no settings file at all
    const TempProgramDir &dir = f.dir;
    const ScriptedDialogs &dialogs = f.dialogs;
    f.facilities.mixers = Mixers::CreateAlsaSource();
    // pactl reads 70% back as 70, which the settings window then shows.
    QVERIFY(SetSinkVolume(QStringLiteral("70%")));
    const QList<int> atSeventy = SinkRecorder::SinkVolumes();
    QVERIFY(!atSeventy.isEmpty());
    {
        MainWindow &main = f.Open();
        // Time passes on purpose: the mixer opened ahead of time has had every chance to act.
        QTest::qWait(500);
        // With no stored volume, start-up must leave the system's level exactly as it was.
        QCOMPARE(SinkRecorder::SinkVolumes(), atSeventy);
        QVERIFY(dialogs.boxes.isEmpty());

        // The settings window shows the system's volume and stores nothing.
        QTest::mouseClick(main.Controls().按钮4, Qt::LeftButton);
        SettingsWindow *window = OpenSettingsWindow();
        QVERIFY(window);
        // The slider is the system's 70 plus one; the label shows the unshifted 70.
        QCOMPARE(window->滑块条1->value(), 71);
        QCOMPARE(window->标签3->text(), QStringLiteral("当前音量：70"));
        delete window;
        QCOMPARE(SinkRecorder::SinkVolumes(), atSeventy);
        // Only viewing the settings must not create the settings file.
        QVERIFY(!QFile::exists(dir.file("Quenra.ini")));

        // The first reading is heard at the volume the system had.
        SinkRecorder recorder;
        QVERIFY(recorder.Start(false));
        main.Controls().文本->setPlainText(
            QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树。").repeated(10));
        QTest::mouseClick(main.Controls().朗读, Qt::LeftButton);
        QVERIFY2(recorder.WaitForSteadyFlow(1.0, 30000), "no audio reached the sink");
        const qsizetype heard = recorder.SampleCount();
        // Takes the RMS over the newest SinkRecorder::Rate samples; above 0.005 counts as heard,
        // so a muted sink fails here.
        const double rms = recorder.Rms(heard - SinkRecorder::Rate, heard);
        QVERIFY2(rms > 0.005, qPrintable(QString::number(rms)));
        QTest::mouseClick(main.Controls().停止, Qt::LeftButton);
        recorder.Stop();
        // Neither reading nor stopping may touch the system volume.
        QCOMPARE(SinkRecorder::SinkVolumes(), atSeventy);
    }
}

// Each channel is mapped on its own: 52428 × 65536 / 65535 is about 52428.8, which is 52429, and
// 13107 stays 13107; 70000 is held at 65536 and -5 at 0.
void VolumeTest::realMixerMapsTheScaleOntoTheElementsRange_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QList<int>>("sink"); // on the sink's own 0..65536 scale
    QTest::newRow("0") << 0 << 0 << QList<int>{0, 0};
    QTest::newRow("top of the scale") << 65535 << 65535 << QList<int>{65536, 65536};
    QTest::newRow("channels apart") << 13107 << 52428 << QList<int>{13107, 52429};
    QTest::newRow("beyond the scale held") << 70000 << -5 << QList<int>{65536, 0};
}

void VolumeTest::realMixerMapsTheScaleOntoTheElementsRange() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QList<int>, sink);
    if (!haveSink_)
        QSKIP("no private sound server (run under scripts/test-env)");
    // The mixer is used without a window, so only its own mapping is tested.
    const std::unique_ptr<Mixer> mixer = Mixers::CreateAlsa();
    QVERIFY(mixer->OpenMasterVolume());
    mixer->SetLevels(first, second);
    // Closed before the sink is read; QTRY_COMPARE then waits for the change to show up in pactl.
    mixer->Close();
    QTRY_COMPARE(SinkRecorder::SinkVolumes(), sink);
}

void VolumeTest::everyChannelOfASurroundSinkFollows() {
    if (!haveSink_)
        QSKIP("no private sound server (run under scripts/test-env)");
    const QString surround = QStringLiteral("tovik_surround");
    // pactl prints the index of the new module, which unload-module needs later.
    const QString module =
        RunProcess(QStringLiteral("pactl"),
                   {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                    QStringLiteral("sink_name=") + surround, QStringLiteral("channels=6"),
                    QStringLiteral("channel_map=front-left,front-right,rear-left,rear-right,"
                                   "front-center,lfe")})
            .Output()
            .trimmed();
    // An empty output means the module did not load, and there is nothing to clean up.
    QVERIFY2(!module.isEmpty(), "the surround sink could not be made");
    // Runs on every exit, including the early return of a failing QVERIFY: the default sink is put
    // back first, then the module goes.
    const auto cleanUp = qScopeGuard([&] {
        Pactl({QStringLiteral("set-default-sink"), SinkRecorder::SinkName()});
        Pactl({QStringLiteral("unload-module"), module});
    });
    // Made the default, so that the ALSA master element acts on it.
    QVERIFY(Pactl({QStringLiteral("set-default-sink"), surround}));
    QCOMPARE(SinkRecorder::SinkVolumes(surround).size(), 6);

    const std::unique_ptr<Mixer> mixer = Mixers::CreateAlsa();
    QVERIFY(mixer->OpenMasterVolume());
    mixer->SetLevels(13107, 52428);
    mixer->Close();
    // Left side, right side, then the centre and the bass take the mean of the two.
    QTRY_COMPARE(SinkRecorder::SinkVolumes(surround),
                 (QList<int>{13107, 52429, 13107, 52429, 32768, 32768}));

    // Reopened to read back; Level gives the left value, 13107.
    QVERIFY(mixer->OpenMasterVolume());
    QCOMPARE(mixer->Level(), 13107);
    mixer->Close();
}

void VolumeTest::withoutSoundServerOrCardTheBoxShowsAndLabelAndFileFollow() {
    // The parent run builds an environment with no sound and reruns this same test in a child
    // process, whose result it then checks.
    if (!IsChildRun(NoSoundChildVariable)) {
        // ALSA reads only an empty configuration (so it knows no device and no sound
        // server plugin) and PulseAudio finds no server either.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString config = folder.filePath(QStringLiteral("alsa.conf"));
        QFile empty(config);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // An empty runtime folder, so PulseAudio finds no server socket there.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("runtime")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("PULSE_SERVER"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath("runtime"));
        environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), config);
        environment.insert(QStringLiteral("PULSE_AUTOSPAWN"), QStringLiteral("no"));
        // The child gets up to 60 seconds.
        VerifyChildTest(RunThisTestInChild(NoSoundChildVariable, environment, 60000));
        return;
    }

    // In the child: the real ALSA mixer cannot be opened here.
    QVERIFY(!Mixers::CreateAlsa()->OpenMasterVolume());
    TestWindow f({.open = false});
    const TempProgramDir &dir = f.dir;
    const ScriptedDialogs &dialogs = f.dialogs;
    IniFile::Write(dir.file("Quenra.ini"), "Sound", "size", "30");
    f.facilities.mixers = Mixers::CreateAlsaSource();
    MainWindow &main = f.Open();
    // Opening the mixer fails once at start-up, which shows one warning.
    QCOMPARE(dialogs.boxes.size(), 1); // at start-up
    QTest::mouseClick(main.Controls().按钮4, Qt::LeftButton);
    SettingsWindow *window = OpenSettingsWindow();
    QVERIFY(window);
    QCOMPARE(window->滑块条1->value(), 31);
    // Home goes to 1 and End to 101, then PageDown takes off 5 (96) and Left takes off 1 (95);
    // each change tries the mixer again and adds one box.
    const int keys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Left};
    const int positions[] = {1, 101, 96, 95};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(window->滑块条1, Qt::Key(keys[i]));
        QCOMPARE(window->滑块条1->value(), positions[i]);
        QCOMPARE(dialogs.boxes.size(), 2 + i);
        // Label and file still follow the slider (position minus one), even though no mixer could
        // be set.
        QCOMPARE(window->标签3->text(), VolumeText(positions[i] - 1));
        QCOMPARE(IniFile::Read(dir.file("Quenra.ini"), "Sound", "size"),
                 QString::number(positions[i] - 1));
    }
    // Every box, the one from start-up included, is the same warning with no title and no yes/no
    // choice.
    for (const ScriptedDialogs::ShownBox &box : dialogs.boxes) {
        QCOMPARE(box.text, QStringLiteral("系统音量打开失败!,您可能听不到声音!"));
        QVERIFY(box.title.isNull());
        QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
        QVERIFY(!box.yesNo);
    }
    delete window;
}

QTEST_MAIN(VolumeTest)
#include "test_volume.moc"
