// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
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
#include "engine/EspeakSynth.h"
#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/Mixer.h"
#include "reading/ReadAloud.h"
#include "reading/ReadingSpeed.h"
#include "settings/ReadingVolume.h"
#include "settings/SettingsWindow.h"
#include "soundfiles/ParallelRender.h"
#include "support/BesideTest.h"
#include "support/ChildProcess.h"
#include "support/SoundFile.h"
#include "support/TestFiles.h"
#include "support/TestWindow.h"
#include "support/TextBackupWait.h"
#include "text/TextBackup.h"
#include "text/TextDecoding.h"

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

namespace faults_shared {

const QString Sentence =
    QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。");

// Set in the environment of a child process that runs one test function on its own.
constexpr char ChildVariable[] = "TOVIK_FAULTS_CHILD";

inline bool InChild() {
    return IsChildRun(ChildVariable);
}

// Runs the current test function and data row again in a child process with the given
// environment, and takes its outcome; the child's figures (lines with "figure:") are passed
// on.
inline void VerifyInChild(const QProcessEnvironment &environment, int timeoutMs) {
    const ChildTest child = RunThisTestInChild(ChildVariable, environment, timeoutMs);
    for (const QString &line : child.output.split(u'\n')) {
        if (line.contains(QStringLiteral("figure:")))
            qInfo("%s", qPrintable(line.mid(line.indexOf(QStringLiteral("figure:")))));
    }
    VerifyChildTest(child);
}

// Exit code of a helper program, its output thrown away; -1 when it does not run.
inline int
RunQuietly(const QString &program, const QStringList &arguments,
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
inline void EndLeftoverServer(const QString &runtime, const QProcessEnvironment &environment) {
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
inline int TicksDuring(int ms) {
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QTest::qWait(ms);
    return ticks;
}

// How long a click takes to come back, in milliseconds.
inline qint64 TimedClick(QWidget *button) {
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    return timer.elapsed();
}

// Every file below the folder with its content.
inline QMap<QString, QByteArray> Snapshot(const QString &folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadBytes(path));
    }
    return files;
}

inline qint64 PeakResidentKilobytes() {
    const QByteArray status = ReadBytes(QStringLiteral("/proc/self/status"));
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

inline QByteArray RandomBytes(qsizetype size, quint32 seed, bool withZeros) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(withZeros ? 0 : 1, 256));
    return bytes;
}

// The backup value of a text, as the clear stores it.
inline QByteArray BackupFile(const QString &text) {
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

} // namespace faults_shared

using namespace faults_shared;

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
