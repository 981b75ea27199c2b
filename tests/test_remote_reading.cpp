// SPDX-License-Identifier: GPL-3.0-or-later
// Reading from anywhere: the running program on a private session bus, driven by its
// command-line forms and its D-Bus methods, heard at the private sound server, with the
// selection and the clipboard set by this test on the same X server.
#include "platform/DBusLimits.h"
#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/SinkRecorder.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Service = QStringLiteral("org.example.tovik");
const QString Text = QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。");

// A program folder of its own for each copy of the program: the program, its reading
// table and render helper, and nothing else, as a new user has it.
class ProgramCopy {
public:
    ProgramCopy() {
        const QString built = QStringLiteral(TOVIK_PROGRAM);
        const QDir builtFolder = QFileInfo(built).dir();
        ok = QFile::copy(built, folder.filePath(QStringLiteral("tovik"))) &&
             QFile::link(builtFolder.filePath(QStringLiteral("mandarin-readings.bin")),
                         folder.filePath(QStringLiteral("mandarin-readings.bin"))) &&
             QFile::link(builtFolder.filePath(QStringLiteral("tovik-render")),
                         folder.filePath(QStringLiteral("tovik-render"))) &&
             QDir(folder.path()).mkdir(QStringLiteral("encounter"));
    }
    QString program() const { return folder.filePath(QStringLiteral("tovik")); }
    QTemporaryDir folder;
    bool ok = false;
};

} // namespace

class RemoteReadingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void commandsReachTheRunningProgram();
    void theSelectionOfAnotherProgramIsRead();
    void aTextIsReadAloneWithoutTheOpeningAndClosingSentences();
    void aReadRequestStartsTheProgramWhenNoneRuns();
    void pauseAndStopStartNothing();
    void nothingToReadSaysSo();
    void aTextOver100MegabytesIsRefused();
    void aSecondCopyLeavesTheNameToTheFirst();
    void unknownOptionsAreRefused();

private:
    // Starts the program of `copy` with `arguments`; it runs until cleanup().
    QProcess *start(const ProgramCopy &copy, const QStringList &arguments = {});
    bool waitForService(int timeoutMs = 30000);
    // Runs a command-line form to its end; its exit code, and how long it took.
    int command(const ProgramCopy &copy, const QString &option, qint64 *elapsedMs = nullptr);
    QString state();
    uint serviceOwnerPid();

    PrivateBus bus_;
    QString address_;
    QList<QProcess *> programs_;
};

void RemoteReadingTest::initTestCase() {
    if (!PrivateBus::Available())
        QSKIP("the D-Bus daemon is not installed");
    if (SinkRecorder::SinkName().isEmpty())
        QSKIP("no private sound server (run under scripts/test-env)");
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("needs an X server (run under scripts/test-env)");
    address_ = bus_.Start();
    QVERIFY2(!address_.isEmpty(), "the private session bus did not start");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
}

void RemoteReadingTest::cleanup() {
    for (QProcess *program : programs_) {
        program->kill();
        program->waitForFinished(5000);
        delete program;
    }
    programs_.clear();
    // The bus lets the name go with its owner.
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
}

QProcess *RemoteReadingTest::start(const ProgramCopy &copy, const QStringList &arguments) {
    auto *program = new QProcess;
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->setStandardOutputFile(QProcess::nullDevice());
    program->start(copy.program(), arguments);
    programs_ << program;
    return program;
}

bool RemoteReadingTest::waitForService(int timeoutMs) {
    return QTest::qWaitFor(
        [] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(Service); },
        timeoutMs);
}

int RemoteReadingTest::command(const ProgramCopy &copy, const QString &option, qint64 *elapsedMs) {
    ProcessOptions options;
    options.timeoutMs = 20000;
    // The event loop runs meanwhile: the program may ask this test for the clipboard.
    options.keepEventsFlowing = true;
    const ProcessRun client = RunProcess(copy.program(), {option}, options);
    if (elapsedMs)
        *elapsedMs = client.elapsedMs;
    // What the command said, for a failure's log.
    if (!client.output.isEmpty())
        qInfo("%s: %s", qPrintable(option), client.output.constData());
    if (!client.errors.isEmpty())
        qInfo("%s (errors): %s", qPrintable(option), client.errors.constData());
    return client.exitCode;
}

QString RemoteReadingTest::state() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        Service, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << Service << QStringLiteral("State");
    // Events go on meanwhile: this test owns the selection and the clipboard, which the
    // program may be asking for just then.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::BlockWithGui, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QStringLiteral("(no answer: %1 %2)").arg(reply.errorName(), reply.errorMessage());
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

uint RemoteReadingTest::serviceOwnerPid() {
    return QDBusConnection::sessionBus().interface()->servicePid(Service).value();
}

void RemoteReadingTest::commandsReachTheRunningProgram() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY2(waitForService(), "the program did not offer its service");
    QCOMPARE(state(), QStringLiteral("idle"));
    SinkRecorder recorder;
    QVERIFY(recorder.Start());

    QGuiApplication::clipboard()->setText(Text.repeated(10), QClipboard::Clipboard);
    qint64 took = 0;
    QCOMPARE(command(copy, QStringLiteral("--read-clipboard"), &took), 0);
    QVERIFY2(took < 5000, qPrintable(QString::number(took)));
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
    QVERIFY2(recorder.WaitForSteadyFlow(1.0, 20000), "no audio reached the sink");
    const qsizetype heard = recorder.SampleCount();
    QVERIFY(recorder.Rms(heard - SinkRecorder::Rate, heard) > 0.02);

    QCOMPARE(command(copy, QStringLiteral("--pause")), 0);
    QTRY_COMPARE(state(), QStringLiteral("paused"));
    const qsizetype atPause = recorder.SampleCount();
    QVERIFY(recorder.WaitForRecorded(atPause, 1.0));
    const qsizetype later = recorder.SampleCount();
    QVERIFY(recorder.Rms(atPause + SinkRecorder::Rate * 4 / 10, later) < 0.003);

    QCOMPARE(command(copy, QStringLiteral("--pause")), 0);
    QTRY_COMPARE(state(), QStringLiteral("reading"));
    QCOMPARE(command(copy, QStringLiteral("--stop")), 0);
    QTRY_COMPARE(state(), QStringLiteral("idle"));
    recorder.Stop();
}

void RemoteReadingTest::theSelectionOfAnotherProgramIsRead() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY(waitForService());
    // Only the selection holds a text: reading it must not fall back to the empty clipboard.
    QGuiApplication::clipboard()->setText(Text, QClipboard::Selection);
    QCOMPARE(command(copy, QStringLiteral("--read-selection")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
}

void RemoteReadingTest::aTextIsReadAloneWithoutTheOpeningAndClosingSentences() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY(waitForService());
    QDBusMessage call = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("ReadText"));
    // About a second and a half of speech; the opening and closing sentences would add some
    // nine seconds more.
    call << QStringLiteral("你好，世界。");
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(QDBusConnection::sessionBus().call(call, QDBus::Block, 5000).type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("idle"), 30000);
    QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
}

void RemoteReadingTest::aReadRequestStartsTheProgramWhenNoneRuns() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
    QGuiApplication::clipboard()->setText(Text, QClipboard::Clipboard);
    QProcess *program = start(copy, {QStringLiteral("--read-clipboard")});
    QVERIFY2(waitForService(), "no program was started");
    QCOMPARE(serviceOwnerPid(), uint(program->processId()));
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
}

void RemoteReadingTest::pauseAndStopStartNothing() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    for (const QString &option : {QStringLiteral("--pause"), QStringLiteral("--stop")}) {
        qint64 took = 0;
        QCOMPARE(command(copy, option, &took), 0);
        QVERIFY2(took < 5000, qPrintable(QString::number(took)));
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
    }
}

void RemoteReadingTest::nothingToReadSaysSo() {
    if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        QSKIP("xwininfo is not installed");
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY(waitForService());
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    qint64 took = 0;
    QCOMPARE(command(copy, QStringLiteral("--read-clipboard"), &took), 0);
    // The client is not kept waiting while the box is open.
    QVERIFY2(took < 5000, qPrintable(QString::number(took)));
    auto windowNames = [] {
        ProcessOptions options;
        options.timeoutMs = 5000;
        return RunProcess(QStringLiteral("xwininfo"),
                          {QStringLiteral("-root"), QStringLiteral("-tree")}, options)
            .Output();
    };
    // The box of an empty text box's reading: titled "QVt".
    QTRY_VERIFY_WITH_TIMEOUT(windowNames().contains(QStringLiteral("\"QVt\"")), 10000);
    QCOMPARE(state(), QStringLiteral("idle"));
}

void RemoteReadingTest::aTextOver100MegabytesIsRefused() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY(waitForService());
    QDBusMessage call = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("ReadText"));
    call << QString(101 * 1024 * 1024, QChar(u'a'));
    // This side's connection needs the same room as the program's.
    AllowLargeMessages(QDBusConnection::sessionBus());
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 60000);
    QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(reply.errorName(), QStringLiteral("org.example.tovik.Error.TextTooLarge"));
    // Still serving.
    QCOMPARE(state(), QStringLiteral("idle"));
    // A text within the limit is read.
    QDBusMessage small = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                        QStringLiteral("ReadText"));
    small << Text;
    QCOMPARE(QDBusConnection::sessionBus().call(small, QDBus::Block, 5000).type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
}

void RemoteReadingTest::aSecondCopyLeavesTheNameToTheFirst() {
    ProgramCopy first;
    ProgramCopy second;
    QVERIFY(first.ok && second.ok);
    QProcess *firstProgram = start(first);
    QVERIFY(waitForService());
    bus_.Seen(); // what came before
    QProcess *secondProgram = start(second);
    QVERIFY(secondProgram->waitForStarted());
    // The second asks the bus for the name too.
    QString seen;
    QTRY_VERIFY_WITH_TIMEOUT((seen += bus_.Seen()).contains(QStringLiteral("member=RequestName")),
                             30000);
    // Time passes on purpose: having been refused the name, the second does not give up.
    QTest::qWait(1000);
    QCOMPARE(secondProgram->state(), QProcess::Running);
    QCOMPARE(serviceOwnerPid(), uint(firstProgram->processId()));
    QGuiApplication::clipboard()->setText(Text, QClipboard::Clipboard);
    QCOMPARE(command(second, QStringLiteral("--read-clipboard")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
    QCOMPARE(serviceOwnerPid(), uint(firstProgram->processId()));
}

void RemoteReadingTest::unknownOptionsAreRefused() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    QCOMPARE(command(copy, QStringLiteral("--read-everything")), 2);
    QCOMPARE(command(copy, QStringLiteral("--help")), 0);
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
}

QTEST_MAIN(RemoteReadingTest)
#include "test_remote_reading.moc"
