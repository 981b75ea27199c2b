// SPDX-License-Identifier: GPL-3.0-or-later
// Faults and bad input on the real main window: no sound output at all, a sound server
// that goes away during a reading, a program folder that cannot be written or lacks the render
// helper or the reading table, a damaged reading table, SIGTERM from a logout, settings and backup
// files that are read-only, truncated, binary garbage or 100 MB large, and imports of a binary
// file, of a file that vanishes after the dialog and of a 200 MB file. Where the real engine or a
// sound server of our own is involved, the test runs again in a child process, so that ALSA and
// eSpeak start there from scratch and a hang or a crash shows up as a failure here instead of
// taking the whole test down.
#include "app/MainWindow.h"
#include "app/ProgramFolder.h"
#include "app/TerminationSignal.h"
#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/Mixer.h"
#include "settings/ReadingVolume.h"
#include "settings/SettingsWindow.h"
#include "speech/EspeakSynth.h"
#include "speech/ParallelRender.h"
#include "speech/ReadAloud.h"
#include "speech/ReadingSpeed.h"
#include "support/ChildProcess.h"
#include "support/SoundFile.h"
#include "support/TestFiles.h"
#include "support/TestWindow.h"
#include "support/TextBackupWait.h"
#include "text/TextBackup.h"
#include "text/TextFiles.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Sentence =
    QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。");

// Set in the environment of a child process that runs one test function on its own.
constexpr char ChildVariable[] = "TOVIK_FAULTS_CHILD";

bool InChild() {
    return IsChildRun(ChildVariable);
}

// Runs the current test function and data row again in a child process with the given
// environment, and takes its outcome; the child's figures (lines with "figure:") are passed
// on.
void VerifyInChild(const QProcessEnvironment &environment, int timeoutMs) {
    const ChildTest child = RunThisTestInChild(ChildVariable, environment, timeoutMs);
    for (const QString &line : child.output.split(u'\n')) {
        if (line.contains(QStringLiteral("figure:")))
            qInfo("%s", qPrintable(line.mid(line.indexOf(QStringLiteral("figure:")))));
    }
    VerifyChildTest(child);
}

// Exit code of a helper program, its output thrown away; -1 when it does not run.
int RunQuietly(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    ProcessOptions options;
    options.environment = environment;
    options.timeoutMs = 10000;
    return RunProcess(program, arguments, options).exitCode;
}

// A PulseAudio server of this test's own, with a null sink, in the folder named by this
// process's XDG_RUNTIME_DIR (which PULSE_SERVER points into): never the server the rest of
// the tests share.
class PrivateServer {
public:
    ~PrivateServer() {
        if (process_.state() == QProcess::NotRunning)
            return;
        Exit();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

    bool Start() {
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--system=false"), QStringLiteral("-n"),
                        QStringLiteral("--load=module-null-sink sink_name=faults"),
                        QStringLiteral("--load=module-native-protocol-unix")});
        if (!process_.waitForStarted(5000))
            return false;
        return QTest::qWaitFor(
            [] { return RunQuietly(QStringLiteral("pactl"), {QStringLiteral("info")}) == 0; },
            20000);
    }
    // Whether it is playing a stream of this process now.
    bool Playing() {
        return !RunProcess(QStringLiteral("pactl"),
                           {QStringLiteral("list"), QStringLiteral("short"),
                            QStringLiteral("sink-inputs")})
                    .output.trimmed()
                    .isEmpty();
    }
    // Asks the server to quit.
    bool Exit() { return RunQuietly(QStringLiteral("pactl"), {QStringLiteral("exit")}) == 0; }
    // Kills the server without warning, by its process id.
    void Kill() { process_.kill(); }
    bool WaitGone(int ms) { return process_.waitForFinished(ms); }

private:
    QProcess process_;
};

// Ends a private server that a child process left behind (it crashed or hung before it
// could): asked first, then by the process id in its pid file.
void EndLeftoverServer(const QString &runtime, const QProcessEnvironment &environment) {
    const QString pidFile = runtime + QStringLiteral("/pulse/pid");
    if (!QFileInfo::exists(pidFile))
        return;
    const qint64 pid = ReadBytes(pidFile).trimmed().toLongLong();
    const auto running = [pid] {
        return pid > 0 &&
               ReadBytes(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed() == "pulseaudio";
    };
    RunQuietly(QStringLiteral("pactl"), {QStringLiteral("exit")}, environment);
    if (!QTest::qWaitFor([&] { return !running(); }, 2000) && running())
        ::kill(pid_t(pid), SIGKILL);
}

// How many times a 10 ms timer fired while the event loop ran for `ms`: a window that
// answers gets near ms / 10. Time passes on purpose: this measures the window's answering.
int TicksDuring(int ms) {
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QTest::qWait(ms);
    return ticks;
}

// How long a click takes to come back, in milliseconds.
qint64 TimedClick(QWidget *button) {
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    return timer.elapsed();
}

// Every file below the folder with its content.
QMap<QString, QByteArray> Snapshot(const QString &folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadBytes(path));
    }
    return files;
}

qint64 PeakResidentKilobytes() {
    const QByteArray status = ReadBytes(QStringLiteral("/proc/self/status"));
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

QByteArray RandomBytes(qsizetype size, quint32 seed, bool withZeros) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(withZeros ? 0 : 1, 256));
    return bytes;
}

// The backup value of a text, as the clear stores it.
QByteArray BackupFile(const QString &text) {
    return "[LOVE]\nqvt=" + EncodeTextBackup(CodePage::Encode(text)) + "\n";
}

// How the windows of these tests start: shown, once the test has readied the program folder.
constexpr WindowSetup ShownLater{.open = false, .show = true};

const QString SettingsFile = QStringLiteral("Quenra.ini");
const QString BackupPath = QStringLiteral("encounter/qvt.ini");
const QString ClearFailure = QStringLiteral("无法保存备份文件，内容未清空");
const QString NoRenderHelper = QStringLiteral("找不到 tovik-render，导出只用一个处理器核心。");
const QString NoReadingTable =
    QStringLiteral("找不到读音数据（mandarin-readings.bin），普通话将按字朗读。");

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    // Sound.
    void readingWithoutAnySoundOutput_data();
    void readingWithoutAnySoundOutput();
    void soundServerGoingAwayDuringAReading_data();
    void soundServerGoingAwayDuringAReading();

    // Program folder and its files.
    void unwritableProgramFolder_data();
    void unwritableProgramFolder();
    void damagedAndHugeSettingsAndBackupFiles_data();
    void damagedAndHugeSettingsAndBackupFiles();
    void programFolderWithoutTheRenderHelperOrTheReadingTable_data();
    void programFolderWithoutTheRenderHelperOrTheReadingTable();
    void programCopiedAloneSaysOnceWhatItLacks();
    void damagedReadingTableIsToldAndNotUsed_data();
    void damagedReadingTableIsToldAndNotUsed();

    // Ended from outside.
    void terminationSignalEndsTheWindowAsACloseDoes_data();
    void terminationSignalEndsTheWindowAsACloseDoes();
    void terminationSignalEndsTheProgramNormally();

    // Imports.
    void importOfABinaryFile_data();
    void importOfABinaryFile();
    void importOfAFileThatVanishesAfterTheDialog_data();
    void importOfAFileThatVanishesAfterTheDialog();
    void importOfA200MegabyteFile();
};

void FaultsTest::cleanup() {
    WaitForTextBackups();
    delete OpenSettingsWindow();
}

// ---- sound ----

void FaultsTest::readingWithoutAnySoundOutput_data() {
    QTest::addColumn<bool>("emptyAlsaConfiguration");
    // ALSA knows no device at all, not even a sound server plugin.
    QTest::newRow("empty ALSA configuration") << true;
    // The system's configuration, but no sound server runs and the machine has no card.
    QTest::newRow("no sound server and no card") << false;
}

void FaultsTest::readingWithoutAnySoundOutput() {
    QFETCH(bool, emptyAlsaConfiguration);
    if (!emptyAlsaConfiguration && QFileInfo::exists(QStringLiteral("/proc/asound/card0")))
        QSKIP("this machine has a sound card, which ALSA would play to");
    if (!InChild()) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QStringLiteral("unix:") + folder.filePath(QStringLiteral("none")));
        if (emptyAlsaConfiguration) {
            const QString config = folder.filePath(QStringLiteral("alsa.conf"));
            WriteBytes(config, QByteArray());
            environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), config);
        }
        VerifyInChild(environment, 120000);
        return;
    }

    RealEngineWindow f(ShownLater);
    f.facilities.mixers = Mixers::CreateAlsaSource(); // the real mixer, which cannot open either
    ScriptedDialogs &dialogs = f.dialogs;
    auto *engine = dynamic_cast<EspeakSynth *>(f.speech.get());
    QVERIFY(engine);
    {
        MainWindow &window = f.Open();
        // A first start leaves the mixer alone, so nothing is said yet.
        QVERIFY(dialogs.boxes.isEmpty());
        QVERIFY(window.Controls().助手->count() > 0);
        const QString text = Sentence.repeated(20);
        window.Controls().文本->setPlainText(text);

        for (int reading = 0; reading < 2; ++reading) {
            const qint64 clickMs = TimedClick(window.Controls().朗读);
            QVERIFY2(clickMs < 500, qPrintable(QString::number(clickMs)));
            // The reading gives up on the device instead of waiting for it, says why the
            // first time, and leaves the buttons ready for the next try.
            QTRY_VERIFY_WITH_TIMEOUT(window.Controls().朗读->isEnabled(), 5000);
            QVERIFY(!window.Controls().停止->isEnabled());
            QCOMPARE(window.Controls().标签1->text(), QStringLiteral("朗读已终止！"));
            QTRY_VERIFY_WITH_TIMEOUT(!engine->IsSpeaking(), 5000);
            QVERIFY(!engine->FirstAudioTime().has_value());
            QVERIFY(TicksDuring(300) > 5);
            QCOMPARE(dialogs.boxes.size(), 1);
            QCOMPARE(dialogs.boxes.first().text, NoSoundOutputText);
            QCOMPARE(dialogs.boxes.first().icon, MessageBoxes::Icon::Warning);
            QVERIFY(!dialogs.boxes.first().yesNo);
        }

        // An export needs no sound device.
        const QString wav = f.dir.file(QStringLiteral("导出.wav"));
        window.Controls().文本->setPlainText(Sentence.repeated(3));
        f.ExportSound(wav);
        QCOMPARE(dialogs.boxes.size(), 2); // the confirmation, and no failure
        const double seconds = ReadSoundInfo(wav).Seconds();
        QVERIFY2(seconds > 5, qPrintable(QString::number(seconds)));
        QCOMPARE(window.Controls().文本->toPlainText(), Sentence.repeated(3));
    }
}

void FaultsTest::soundServerGoingAwayDuringAReading_data() {
    QTest::addColumn<bool>("killed");
    QTest::newRow("server quits") << false;
    QTest::newRow("server killed") << true;
}

void FaultsTest::soundServerGoingAwayDuringAReading() {
    QFETCH(bool, killed);
    if (!InChild()) {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            QSKIP("PulseAudio is not installed");
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") +
                                                               runtime.path() +
                                                               QStringLiteral("/pulse/native"));
        const ChildTest child = RunThisTestInChild(ChildVariable, environment, 120000);
        EndLeftoverServer(runtime.path(), environment);
        VerifyChildTest(child);
        return;
    }

    PrivateServer server;
    if (!server.Start())
        QSKIP("a private PulseAudio server does not start here");
    RealEngineWindow f(ShownLater);
    ScriptedDialogs &dialogs = f.dialogs;
    auto *engine = dynamic_cast<EspeakSynth *>(f.speech.get());
    QVERIFY(engine);
    {
        MainWindow &window = f.Open();
        const QString text = Sentence.repeated(40);
        window.Controls().文本->setPlainText(text);
        QTest::mouseClick(window.Controls().朗读, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(engine->FirstAudioTime().has_value(), 20000);
        // The server plays the reading when it goes away.
        QTRY_VERIFY_WITH_TIMEOUT(server.Playing(), 20000);

        if (killed)
            server.Kill();
        else
            QVERIFY(server.Exit());
        QVERIFY(server.WaitGone(5000));
        // The window keeps answering while the reading runs into the missing server.
        const int ticks = TicksDuring(1000);
        QVERIFY2(ticks > 20, qPrintable(QString::number(ticks)));
        qint64 clickMs = TimedClick(window.Controls().停止);
        QVERIFY2(clickMs < 500, qPrintable(QString::number(clickMs)));
        QTRY_VERIFY_WITH_TIMEOUT(!engine->IsSpeaking(), 3000);
        QVERIFY(window.Controls().朗读->isEnabled());

        // The next reading, without a server: it gives up and leaves the window alone.
        clickMs = TimedClick(window.Controls().朗读);
        QVERIFY2(clickMs < 500, qPrintable(QString::number(clickMs)));
        QVERIFY(TicksDuring(500) > 10);
        QTRY_VERIFY_WITH_TIMEOUT(!engine->IsSpeaking(), 5000);
        QVERIFY(!engine->FirstAudioTime().has_value());
        QTest::mouseClick(window.Controls().停止, Qt::LeftButton);

        // With a server back, the reading is heard again.
        PrivateServer again;
        QVERIFY(again.Start());
        QTest::mouseClick(window.Controls().朗读, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(engine->FirstAudioTime().has_value(), 10000);
        QTest::mouseClick(window.Controls().停止, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!engine->IsSpeaking(), 3000);

        QCOMPARE(window.Controls().文本->toPlainText(), text);
        // Told once that there was no sound output, however often it happened.
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes.first().text, NoSoundOutputText);
    }
}

// ---- program folder and its files ----

void FaultsTest::unwritableProgramFolder_data() {
    QTest::addColumn<QString>("readOnly"); // the folder mounted read-only
    QTest::addColumn<bool>("withFiles");   // settings and backup there before
    QTest::newRow("program folder with its files") << QStringLiteral(".") << true;
    QTest::newRow("empty program folder") << QStringLiteral(".") << false;
    QTest::newRow("encounter folder only") << QStringLiteral("encounter") << true;
}

void FaultsTest::unwritableProgramFolder() {
    QFETCH(QString, readOnly);
    QFETCH(bool, withFiles);
    TestWindow work({.open = false, .show = true, .withEncounter = false});
    const TempProgramDir &dir = work.dir;
    const QString mountPoint = QDir::cleanPath(dir.file(readOnly));
    TmpfsMount mount(mountPoint, QStringLiteral("1m"));
    if (!mount.mounted())
        QSKIP("mounting a tmpfs is not permitted here");
    const QString earlier = QStringLiteral("早先备份的文字\n第二行");
    const QByteArray settings("[Skin]\nqvt=3\n[QVT]\nQVT=40\n[Sound]\nsize=30\n");
    if (withFiles) {
        QVERIFY(QDir().mkpath(dir.file(QStringLiteral("encounter"))));
        WriteBytes(dir.file(SettingsFile), settings);
        WriteBytes(dir.file(BackupPath), BackupFile(earlier));
    }
    QVERIFY(mount.makeReadOnly());
    const QMap<QString, QByteArray> before = Snapshot(mountPoint);

    MainWindow &window = work.Open();
    QVERIFY(work.dialogs.boxes.isEmpty());
    QCOMPARE(window.Controls().速度->value(), withFiles ? 40 : 25);

    // Settings change in the window even where they cannot be stored.
    window.Controls().速度->setValue(10);
    QCOMPARE(work.speech.rate, RateForPosition(10));
    QCOMPARE(window.Controls().标签1->text(), SpeedText(10));
    QTest::mouseClick(window.Controls().按钮4, Qt::LeftButton);
    QPointer<SettingsWindow> settingsWindow = OpenSettingsWindow();
    QVERIFY(settingsWindow);
    QTest::keyClick(settingsWindow->滑块条1, Qt::Key_End);
    QCOMPARE(settingsWindow->标签3->text(), VolumeText(100));
    QVERIFY(dir.mixers.log->calls.contains(QStringLiteral("MixerSetLevels:65000,65000")));
    settingsWindow->组合框1->setCurrentIndex(5);
    QTest::mouseClick(settingsWindow->按钮1, Qt::LeftButton); // 确 定
    QTRY_VERIFY(!settingsWindow);

    // A reading goes ahead; its backup cannot be stored.
    const QString text = QStringLiteral("不能丢的文字\n").repeated(100);
    window.Controls().文本->setPlainText(text);
    QTest::mouseClick(window.Controls().朗读, Qt::LeftButton);
    QVERIFY(work.speech.lastSpoken.contains(text));
    QTest::mouseClick(window.Controls().停止, Qt::LeftButton);
    WaitForTextBackups();
    QVERIFY(work.dialogs.boxes.isEmpty());

    // The clear keeps the text and says why.
    work.ClickOnPanel(window.Controls().按钮6);
    QCOMPARE(work.Content(), text);
    QCOMPARE(work.dialogs.boxes.size(), 1);
    const ScriptedDialogs::ShownBox &box = work.dialogs.boxes.first();
    QVERIFY2(box.text.startsWith(ClearFailure), qPrintable(box.text));
    QVERIFY2(box.text.contains(dir.file(BackupPath)), qPrintable(box.text));
    QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
    QVERIFY(!box.yesNo);

    // Nothing on the read-only folder changed; settings beside it were stored.
    QCOMPARE(Snapshot(mountPoint), before);
    if (readOnly == QStringLiteral("encounter")) {
        const QString file = dir.file(SettingsFile);
        QCOMPARE(IniFile::Read(file, "QVT", "QVT"), QStringLiteral("10"));
        QCOMPARE(IniFile::Read(file, "Sound", "size"), QStringLiteral("100"));
        QCOMPARE(IniFile::Read(file, "Skin", "qvt"), QStringLiteral("5"));
    }

    // The restore still reads the backup there is.
    work.ClickOnPanel(window.Controls().按钮7);
    QCOMPARE(work.Content(), withFiles ? earlier : QString());
    QCOMPARE(work.dialogs.boxes.size(), 1);
}

void FaultsTest::damagedAndHugeSettingsAndBackupFiles_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<int>("speed");          // the slider's position at start-up
    QTest::addColumn<QString>("restored");   // what the restore brings back
    QTest::addColumn<bool>("settingsAside"); // the settings file kept aside as .bak
    QTest::addColumn<bool>("backupAside");   // the backup file kept aside as .bak

    const QByteArray settings("[Skin]\nqvt=3\n[QVT]\nQVT=40\n[Sound]\nsize=30\n");
    const QString earlier = QStringLiteral("早先备份的文字\n第二行");
    const QByteArray backup = BackupFile(earlier);
    const QByteArray garbage = RandomBytes(64 * 1024, 7, true);

    QTest::newRow("settings cut inside a key")
        << settings.first(settings.size() - 6) << backup << 40 << earlier << true << false;
    QTest::newRow("settings of binary garbage")
        << garbage << backup << 25 << earlier << true << false;
    // "我" and the first byte of "是": the whole characters before the cut come back.
    QTest::newRow("backup cut inside a character")
        << settings << QByteArray("[LOVE]\nqvt=206,210,202") << 40
        << CodePage::Decode(QByteArray("\xCE\xD2\xCA")) << false << false;
    QTest::newRow("backup cut inside its section name")
        << settings << QByteArray("[LO") << 40 << QString() << false << true;
    QTest::newRow("backup of binary garbage")
        << settings << garbage << 40 << QString() << false << true;

    // 100 MB: a backup of a long novel, and settings behind a huge hand-made entry.
    const QString line = QStringLiteral("第一章 很长的小说，读了又读，一行又一行。\n");
    const QByteArray lineValue = EncodeTextBackup(CodePage::Encode(line)) + ',';
    const int lines = int(100'000'000 / lineValue.size()) + 1;
    QByteArray hugeValue = lineValue.repeated(lines);
    hugeValue.chop(1);
    QTest::newRow("100 MB backup") << settings << "[LOVE]\nqvt=" + hugeValue + "\n"
                                   << 40 << line.repeated(lines) << false << false;
    QTest::newRow("100 MB settings")
        << settings + "[Notes]\nlog=" + QByteArray(100'000'000, 'x') + "\n"
        << backup << 40 << earlier << false << false;
}

void FaultsTest::damagedAndHugeSettingsAndBackupFiles() {
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, backup);
    QFETCH(int, speed);
    QFETCH(QString, restored);
    QFETCH(bool, settingsAside);
    QFETCH(bool, backupAside);
    TestWindow work(ShownLater);
    const QString settingsFile = work.dir.file(SettingsFile);
    const QString backupFile = work.dir.file(BackupPath);
    WriteBytes(settingsFile, settings);
    WriteBytes(backupFile, backup);

    QElapsedTimer timer;
    timer.start();
    MainWindow &window = work.Open();
    const qint64 startMs = timer.elapsed();
    QCOMPARE(window.Controls().速度->value(), speed);
    QVERIFY(work.dialogs.boxes.isEmpty());

    timer.restart();
    const qint64 loadedSize = LoadTextBackupAndWait().size();
    const qint64 loadMs = timer.elapsed();
    QCOMPARE(loadedSize, restored.size());
    timer.restart();
    work.ClickOnPanel(window.Controls().按钮7);
    const qint64 restoreMs = timer.elapsed();
    // Slow for a huge backup (the figure is printed below), but never without end.
    QVERIFY2(restoreMs < 120'000, qPrintable(QString::number(restoreMs)));
    QVERIFY2(work.Content() == restored, qPrintable(QStringLiteral("%1 characters, %2 expected")
                                                        .arg(work.Content().size())
                                                        .arg(restored.size())));

    timer.restart();
    window.Controls().速度->setValue(10);
    const qint64 speedMs = timer.elapsed();
    QCOMPARE(IniFile::Read(settingsFile, "QVT", "QVT"), QStringLiteral("10"));
    QCOMPARE(QFileInfo::exists(settingsFile + ".bak"), settingsAside);
    if (settingsAside)
        QCOMPARE(ReadBytes(settingsFile + ".bak"), settings);
    if (settings.size() > 50'000'000) // the huge entry survived the rewrite
        QCOMPARE(IniFile::Read(settingsFile, "Notes", "log").size(), 100'000'000);

    // A new text is cleared and can be restored; the old backup is kept aside when unreadable.
    const QString text = QStringLiteral("新的文字");
    window.Controls().文本->setPlainText(text);
    timer.restart();
    work.ClickOnPanel(window.Controls().按钮6);
    const qint64 clearMs = timer.elapsed();
    QCOMPARE(work.Content(), QString());
    QCOMPARE(LoadTextBackupAndWait(), text);
    QCOMPARE(QFileInfo::exists(backupFile + ".bak"), backupAside);
    if (backupAside)
        QCOMPARE(ReadBytes(backupFile + ".bak"), backup);
    QVERIFY(work.dialogs.boxes.isEmpty());
    if (settings.size() + backup.size() > 50'000'000)
        qInfo("figure: %s: start %lld ms, restore %lld ms (%lld characters; reading the "
              "backup alone %lld ms), one speed step %lld ms, clear %lld ms",
              QTest::currentDataTag(), startMs, restoreMs, qint64(restored.size()), loadMs, speedMs,
              clearMs);
}

void FaultsTest::programFolderWithoutTheRenderHelperOrTheReadingTable_data() {
    QTest::addColumn<bool>("helperThere");
    QTest::addColumn<bool>("helperRuns");
    QTest::addColumn<bool>("tableThere");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("both there") << true << true << true << QStringList();
    QTest::newRow("no render helper") << false << false << true << QStringList{NoRenderHelper};
    QTest::newRow("render helper copied without its x bit")
        << true << false << true << QStringList{NoRenderHelper};
    QTest::newRow("no reading table") << true << true << false << QStringList{NoReadingTable};
    QTest::newRow("neither") << false << false << false
                             << QStringList{NoRenderHelper, NoReadingTable};
}

void FaultsTest::programFolderWithoutTheRenderHelperOrTheReadingTable() {
    QFETCH(bool, helperThere);
    QFETCH(bool, helperRuns);
    QFETCH(bool, tableThere);
    QFETCH(QStringList, notes);
    TempProgramDir dir;
    const QString helper = dir.file(QStringLiteral("tovik-render"));
    const QString table = dir.file(QStringLiteral("mandarin-readings.bin"));
    if (helperThere) {
        WriteBytes(helper, "#!/bin/sh\n");
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (helperRuns)
            permissions |= QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(helper, permissions));
    }
    if (tableThere)
        WriteBytes(table, "table");
    QCOMPARE(MissingCompanionNotes(helper, table), notes);

    // At start: once in a box of the window's, and in the log with the path looked at. The
    // render helper is looked for beside this test program, where the build links it.
    MandarinData::OverrideTablePath(table);
    ScriptedDialogs dialogs;
    Facilities facilities = dialogs.MakeFacilities(dir.mixers);
    const bool helperBesideTest = QFileInfo(RenderHelpers::BesideProgram().path).isExecutable();
    QStringList expected = helperBesideTest ? QStringList() : QStringList{NoRenderHelper};
    if (!tableThere) {
        expected << NoReadingTable;
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(NoReadingTable + QStringLiteral("（查找位置：") + table +
                                        QStringLiteral("）")));
    }
    if (!helperBesideTest)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^") + NoRenderHelper));
    const QStringList told = TellMissingCompanions(*facilities.messageBoxes, nullptr);
    MandarinData::OverrideTablePath(QString());
    QCOMPARE(told, expected);
    if (expected.isEmpty()) {
        QVERIFY(dialogs.boxes.isEmpty());
    } else {
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes[0].text, expected.join(u'\n'));
        QCOMPARE(dialogs.boxes[0].icon, MessageBoxes::Icon::Warning);
        QVERIFY(!dialogs.boxes[0].yesNo);
    }
}

void FaultsTest::programCopiedAloneSaysOnceWhatItLacks() {
    // The program alone in a folder of its own, as someone might copy it by hand.
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("tovik"));
    QVERIFY(QFile::copy(QStringLiteral(TOVIK_PROGRAM), program));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("encounter")));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No session bus: the reading service stays out of the other tests' way.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("no-bus")));
    run.setProcessEnvironment(environment);
    run.setStandardOutputFile(QProcess::nullDevice());
    run.start(program, {});
    QVERIFY(run.waitForStarted(10000));
    QString log;
    const auto said = [&](const QString &note) {
        log += QString::fromUtf8(run.readAllStandardError());
        return log.count(note);
    };
    const bool bothSaid = QTest::qWaitFor(
        [&] { return said(NoRenderHelper) >= 1 && said(NoReadingTable) >= 1; }, 60000);
    // Time passes on purpose: nothing is said twice.
    QTest::qWait(1000);
    const int helperNotes = said(NoRenderHelper);
    const int tableNotes = said(NoReadingTable);
    const bool stillRunning = run.state() == QProcess::Running;
    EndProcess(run);
    QVERIFY2(bothSaid, qPrintable(log));
    QCOMPARE(helperNotes, 1);
    QCOMPARE(tableNotes, 1);
    QVERIFY(log.contains(folder.filePath(QStringLiteral("tovik-render"))));
    QVERIFY(log.contains(folder.filePath(QStringLiteral("mandarin-readings.bin"))));
    // The program goes on without them.
    QVERIFY(stillRunning);
}

void FaultsTest::damagedReadingTableIsToldAndNotUsed_data() {
    using MandarinData::TableState;
    QTest::addColumn<QString>("damage");
    QTest::addColumn<TableState>("state");
    QTest::newRow("intact") << QString() << TableState::Sound;
    QTest::newRow("one byte flipped in the body") << QStringLiteral("flip") << TableState::Damaged;
    QTest::newRow("table of the earlier format") << QStringLiteral("old") << TableState::Damaged;
    QTest::newRow("cut short") << QStringLiteral("cut") << TableState::Damaged;
    QTest::newRow("missing") << QStringLiteral("missing") << TableState::Missing;
}

void FaultsTest::damagedReadingTableIsToldAndNotUsed() {
    using MandarinData::TableState;
    QFETCH(QString, damage);
    QFETCH(TableState, state);
    QByteArray bytes = ReadBytes(MandarinData::TablePath());
    QVERIFY2(bytes.size() > 1'000'000, qPrintable(MandarinData::TablePath()));
    if (damage == QStringLiteral("flip"))
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
    else if (damage == QStringLiteral("old"))
        bytes[7] = '2';
    else if (damage == QStringLiteral("cut"))
        bytes.chop(1);
    QTemporaryDir folder;
    const QString table = folder.filePath(QStringLiteral("mandarin-readings.bin"));
    if (damage != QStringLiteral("missing"))
        WriteBytes(table, bytes);
    QCOMPARE(MandarinData::CheckTable(table).state, state);

    // The program checks it once its window is up, and says so once, in a box and in the log.
    const bool damaged = state == TableState::Damaged;
    if (damaged)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(DamagedReadingTableNote + QStringLiteral("（文件：") +
                                        table + QStringLiteral("）")));
    MandarinData::OverrideTablePath(table);
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    Facilities facilities = dialogs.MakeFacilities(dir.mixers);
    QWidget window;
    CheckReadingTableInBackground(*facilities.messageBoxes, &window);
    QCOMPARE(MandarinData::CheckedTableState(), state);
    const std::shared_ptr<const ReadingTable> used = MandarinData::OpenTable();
    QTRY_COMPARE(dialogs.boxes.size(), damaged ? 1 : 0);
    QTest::qWait(300);
    MandarinData::OverrideTablePath(QString());
    QCOMPARE(dialogs.boxes.size(), damaged ? 1 : 0);
    if (damaged) {
        QCOMPARE(dialogs.boxes[0].text, DamagedReadingTableNote);
        QVERIFY(dialogs.boxes[0].text.startsWith(QStringLiteral("读音数据已损坏，")));
    }

    // The voice reads on, a character at a time: no word reading is taken from a bad table.
    const QString text = QStringLiteral("我去银行取钱。");
    const QString given = MandarinFrontEnd(used, nullptr).ForEngine(text).text;
    QCOMPARE(used->IsOpen(), state == TableState::Sound);
    QCOMPARE(given.contains(QStringLiteral("yin2 hang2")), state == TableState::Sound);
    QCOMPARE(given.contains(QStringLiteral("银行")), state != TableState::Sound);

    // tovik-reading beside the table tells a damaged table from a missing one, and goes on.
    const QString tool = folder.filePath(QStringLiteral("tovik-reading"));
    QVERIFY(QFile::copy(QStringLiteral(TOVIK_READING_TOOL), tool));
    const ProcessRun run = RunProcess(tool, {text});
    QVERIFY2(run.Succeeded(), qPrintable(run.Errors()));
    QCOMPARE(run.Errors().contains(QStringLiteral("读音数据已损坏")), damaged);
    QCOMPARE(run.Errors().contains(QStringLiteral("找不到读音数据")), state == TableState::Missing);
    QCOMPARE(run.Output().contains(QStringLiteral("yin2 hang2")), state == TableState::Sound);
    QVERIFY(run.Output().contains(QStringLiteral("取")));
}

// ---- ended from outside ----

void FaultsTest::terminationSignalEndsTheWindowAsACloseDoes_data() {
    QTest::addColumn<bool>("exporting");
    QTest::newRow("during an export") << true;
    QTest::newRow("during a reading") << false;
}

void FaultsTest::terminationSignalEndsTheWindowAsACloseDoes() {
    QFETCH(bool, exporting);
    if (!InChild()) {
        // The signal's handler stays with the process: a child of its own takes it.
        VerifyInChild(QProcessEnvironment::systemEnvironment(), 120000);
        return;
    }
    RealEngineWindow f({.open = false, .show = true, .deleteOnClose = true});
    f.Open();
    CloseOnTerminationSignal(*f.window);
    const QString text = Sentence.repeated(800);
    f.window->Controls().文本->setPlainText(text);
    const QString path = f.dir.file(QStringLiteral("导出.wav"));
    WriteBytes(path, "earlier export");

    QElapsedTimer sinceSignal;
    const auto terminate = [&sinceSignal] {
        sinceSignal.start();
        ::kill(::getpid(), SIGTERM);
    };
    if (exporting) {
        // Sent from within the export's wait, once it has started writing.
        QTimer::singleShot(800, f.window, terminate);
        f.ExportSound(path);
    } else {
        QTest::mouseClick(f.window->Controls().朗读, Qt::LeftButton);
        QTest::qWait(500);
        terminate();
    }
    QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull(), 10000);
    const qint64 closeMs = sinceSignal.elapsed();
    // As a close by the user: the fade (two seconds), then the window is gone.
    QVERIFY2(closeMs < 5000, qPrintable(QString::number(closeMs)));
    QVERIFY(f.dialogs.boxes.size() == (exporting ? 1 : 0)); // the export's confirmation only
    QCOMPARE(ReadBytes(path), QByteArray("earlier export"));
    const QStringList exports =
        QDir(f.dir.path()).entryList({QStringLiteral("导出*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(exports, QStringList{QStringLiteral("导出.wav")});
    // The reading's backup of the text has landed; no render helper is left.
    if (!exporting)
        QCOMPARE(LoadTextBackupAndWait(), text);
    QTRY_VERIFY_WITH_TIMEOUT(::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD, 5000);
}

void FaultsTest::terminationSignalEndsTheProgramNormally() {
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("tovik"));
    QVERIFY(QFile::copy(QStringLiteral(TOVIK_PROGRAM), program));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("encounter")));
    const QByteArray backup = BackupFile(Sentence);
    WriteBytes(folder.filePath(BackupPath), backup);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("tovik.startup.info=true"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("no-bus")));
    run.setProcessEnvironment(environment);
    run.setStandardOutputFile(QProcess::nullDevice());
    run.start(program, {});
    QVERIFY(run.waitForStarted(10000));
    QString log;
    const bool shown = QTest::qWaitFor(
        [&] {
            log += QString::fromUtf8(run.readAllStandardError());
            return log.contains(QStringLiteral("main window shown"));
        },
        60000);
    QVERIFY2(shown, qPrintable(log));
    QTest::qWait(300);
    run.terminate(); // SIGTERM
    const bool ended = run.waitForFinished(10000);
    if (!ended)
        EndProcess(run);
    QVERIFY(ended);
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(ReadBytes(folder.filePath(BackupPath)), backup);
}

// ---- imports ----

void FaultsTest::importOfABinaryFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("this test's executable") << QStringLiteral("executable");
    QTest::newRow("random bytes without a zero byte") << QStringLiteral("random");
}

void FaultsTest::importOfABinaryFile() {
    QFETCH(QString, kind);
    TestWindow work(ShownLater);
    const QString path = work.dir.file(QStringLiteral("二进制.txt"));
    if (kind == QStringLiteral("executable"))
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), path));
    else
        WriteBytes(path, RandomBytes(4 * 1024 * 1024, 11, false));
    const QByteArray bytes = ReadBytes(path);
    QVERIFY(bytes.size() > 1024 * 1024);

    work.Open();
    work.dialogs.fileAnswers << path;
    QTest::mouseClick(work.window->Controls().按钮1, Qt::LeftButton);
    // Read as any text file is read: up to a zero byte, in the code page where not UTF-8.
    QVERIFY(work.dialogs.boxes.isEmpty());
    // Line ends as any text box keeps them (a lone CR becomes a line break).
    QPlainTextEdit reference;
    reference.setPlainText(DecodeTextFile(bytes));
    QCOMPARE(work.Content(), reference.toPlainText());
    QVERIFY(!work.Content().isEmpty());
    // The window goes on working with what came in.
    QTest::mouseClick(work.window->Controls().朗读, Qt::LeftButton);
    QVERIFY(work.speech.lastSpoken.contains(work.Content()));
}

void FaultsTest::importOfAFileThatVanishesAfterTheDialog_data() {
    QTest::addColumn<QString>("replacement");
    QTest::newRow("deleted") << QString();
    QTest::newRow("replaced by a folder") << QStringLiteral("folder");
    QTest::newRow("replaced by a path under a regular file") << QStringLiteral("file");
}

void FaultsTest::importOfAFileThatVanishesAfterTheDialog() {
    QFETCH(QString, replacement);
    TestWindow work(ShownLater);
    const TempProgramDir &dir = work.dir;
    QString path = dir.file(QStringLiteral("会消失的.txt"));
    WriteBytes(path, QStringLiteral("文件里的文字").toUtf8());
    if (replacement == QStringLiteral("file"))
        path = dir.file(QStringLiteral("会消失的.txt/里面.txt"));

    work.Open();
    const QString text = QStringLiteral("框里原来的文字");
    work.window->Controls().文本->setPlainText(text);
    // The user picks the file; it is gone by the time the dialog returns.
    work.dialogs.fileAnswerer = [&](const FileDialogUnit &) -> std::optional<QString> {
        const QString picked = dir.file(QStringLiteral("会消失的.txt"));
        if (!QFile::remove(picked))
            return std::nullopt;
        if (replacement == QStringLiteral("folder"))
            QDir().mkdir(picked);
        else if (replacement == QStringLiteral("file"))
            WriteBytes(picked, "now a plain file");
        return path;
    };
    QTest::mouseClick(work.window->Controls().按钮1, Qt::LeftButton);

    QCOMPARE(work.Content(), text);
    QCOMPARE(work.dialogs.boxes.size(), 1);
    const ScriptedDialogs::ShownBox &box = work.dialogs.boxes.first();
    QVERIFY2(box.text.startsWith(QStringLiteral("无法打开文件，内容未导入")), qPrintable(box.text));
    QVERIFY2(box.text.contains(path), qPrintable(box.text));
    QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
    QVERIFY(!box.yesNo);
    QCOMPARE(ImportFileHandle(), nullptr);
}

void FaultsTest::importOfA200MegabyteFile() {
    if (!InChild()) {
        // In a child of its own, so that its peak memory is its own.
        VerifyInChild(QProcessEnvironment::systemEnvironment(), 600000);
        return;
    }
    TestWindow work(ShownLater);
    const QString path = work.dir.file(QStringLiteral("两亿字节.txt"));
    const QString line = QStringLiteral("从前有座山，山里有座庙，庙里有个老和尚 Tovik 1.2\n");
    const QByteArray lineBytes = line.toUtf8();
    const int lines = int(200'000'000 / lineBytes.size()) + 1;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block = lineBytes.repeated(10'000);
        for (int written = 0; written < lines; written += 10'000)
            QCOMPARE(file.write(block.first(qsizetype(std::min(10'000, lines - written)) *
                                            lineBytes.size())),
                     qint64(std::min(10'000, lines - written)) * lineBytes.size());
    }
    QVERIFY(QFileInfo(path).size() >= 200'000'000);

    work.Open();
    const qint64 peakBefore = PeakResidentKilobytes();
    work.dialogs.fileAnswers << path;
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(work.window->Controls().按钮1, Qt::LeftButton);
    const qint64 importMs = timer.elapsed();
    const qint64 peakAfter = PeakResidentKilobytes();
    QVERIFY2(importMs < 300'000, qPrintable(QString::number(importMs)));
    QVERIFY(work.dialogs.boxes.isEmpty());
    QCOMPARE(work.window->Controls().文本->blockCount(), lines + 1);
    QVERIFY(work.Content() == line.repeated(lines));
    qInfo("figure: 200 MB import: %lld ms, peak resident memory %lld MB (%lld MB before)", importMs,
          peakAfter / 1024, peakBefore / 1024);
}

QTEST_MAIN(FaultsTest)
#include "test_faults.moc"
