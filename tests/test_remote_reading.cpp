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
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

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

// Which program's window has the keyboard focus of the X server, asked through a connection of
// the test's own.
class XFocus {
public:
    XFocus() : connection_(xcb_connect(nullptr, nullptr), &xcb_disconnect) {}
    bool IsOpen() const { return !xcb_connection_has_error(connection_.get()); }

    // The process id its window gives (_NET_WM_PID, on it or the top-level window holding
    // it); -1 when there is none.
    qint64 Pid() const {
        xcb_connection_t *c = connection_.get();
        const auto focus = Reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
        for (xcb_window_t window = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
             window != XCB_WINDOW_NONE && window != XCB_INPUT_FOCUS_POINTER_ROOT;) {
            const auto pid = Reply(xcb_get_property_reply(
                c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
            if (pid && xcb_get_property_value_length(pid.get()) == 4)
                return *static_cast<const quint32 *>(xcb_get_property_value(pid.get()));
            const auto tree = Reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
            if (!tree || tree->parent == tree->root)
                break;
            window = tree->parent;
        }
        return -1;
    }

private:
    template <typename T> static std::unique_ptr<T, decltype(&std::free)> Reply(T *reply) {
        return {reply, &std::free};
    }
    xcb_atom_t Atom(const char *name) const {
        xcb_connection_t *c = connection_.get();
        const auto atom = Reply(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr));
        return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
};

qint64 ResidentKilobytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// How many streams play into the private sound server: one per voice heard.
int SoundStreams() {
    ProcessOptions options;
    options.timeoutMs = 5000;
    const QString listed =
        RunProcess(QStringLiteral("pactl"),
                   {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")},
                   options)
            .Output();
    return int(listed.split(u'\n', Qt::SkipEmptyParts).size());
}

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
    void aHugeUserListLeavesTheProgramAnswering();
    void theServiceAnswersWhileAHugeLineIsRead();
    void aSecondStartBringsTheFirstForward();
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

    bus_.Seen(); // what came before
    QCOMPARE(command(copy, QStringLiteral("--pause")), 0);
    QTRY_COMPARE(state(), QStringLiteral("paused"));
    // A client that follows the state hears of the change without asking.
    QString seen;
    QTRY_VERIFY((seen += bus_.Seen()).contains(QStringLiteral("member=PropertiesChanged")));
    QVERIFY2(seen.contains(QStringLiteral("string \"paused\"")), qPrintable(seen.right(2000)));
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
    const QString boxTitle = QStringLiteral("\"QVt\"");
    QTRY_VERIFY_WITH_TIMEOUT(windowNames().contains(boxTitle), 10000);
    QCOMPARE(state(), QStringLiteral("idle"));

    // Asked again and again while the box is open (a key held down): no second box, and the
    // memory the requests took is given back.
    QProcess *program = programs_.constLast();
    const qint64 before = ResidentKilobytes(program->processId());
    QDBusMessage call = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("ReadSelection"));
    for (int request = 0; request < 300; ++request)
        QCOMPARE(QDBusConnection::sessionBus().call(call, QDBus::Block, 5000).type(),
                 QDBusMessage::ReplyMessage);
    // Answered in order: once the state is, every request before it has been carried out.
    QCOMPARE(state(), QStringLiteral("idle"));
    QTest::qWait(500);
    QCOMPARE(windowNames().count(boxTitle), 1);
    const qint64 after = ResidentKilobytes(program->processId());
    QVERIFY2(after - before < 5 * 1024,
             qPrintable(QStringLiteral("%1 kB, then %2 kB").arg(before).arg(after)));
}

void RemoteReadingTest::aHugeUserListLeavesTheProgramAnswering() {
    // A word list pasted without its line breaks (20 MB on one line), there at the start and
    // put there again while a text is read: the window and the service answer throughout.
    ProgramCopy copy;
    QVERIFY(copy.ok);
    const QString list = copy.folder.filePath(QStringLiteral("读音词典.txt"));
    auto writeList = [&](const char *character) {
        QFile file(list + QStringLiteral(".new"));
        const QByteArray line = QByteArray(character).repeated(7'000'000) + '\n';
        return file.open(QIODevice::WriteOnly) && file.write(line) == line.size() &&
               (file.close(), true) && (!QFile::exists(list) || QFile::remove(list)) &&
               QFile::rename(file.fileName(), list);
    };
    QVERIFY(writeList("银"));
    start(copy);
    QVERIFY2(waitForService(), "the service did not appear");
    auto worstAnswerMs = [&](int calls) {
        qint64 worst = 0;
        for (int call = 0; call < calls; ++call) {
            QElapsedTimer clock;
            clock.start();
            if (!state().startsWith(u'('))
                worst = std::max(worst, clock.elapsed());
            else
                worst = std::numeric_limits<qint64>::max();
            QTest::qWait(50);
        }
        return worst;
    };
    QVERIFY(worstAnswerMs(20) < 1000);

    QDBusMessage read = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("ReadText"));
    read << Text.repeated(20);
    QCOMPARE(QDBusConnection::sessionBus().call(read, QDBus::Block, 5000).type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
    QVERIFY(writeList("行"));
    QVERIFY(worstAnswerMs(40) < 1000);
    QCOMPARE(state(), QStringLiteral("reading"));
    QDBusMessage stop = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("Stop"));
    QCOMPARE(QDBusConnection::sessionBus().call(stop, QDBus::Block, 1000).type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("idle"), 1000);
}

void RemoteReadingTest::theServiceAnswersWhileAHugeLineIsRead() {
    // 30 MB of text without a stop in it: the service answers within 100 ms meanwhile.
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY(waitForService());
    QDBusMessage read = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("ReadText"));
    read << QStringLiteral("今天天气很好我们一起去公园散步").repeated(10 * 1024 * 1024 / 15);
    AllowLargeMessages(QDBusConnection::sessionBus());
    QCOMPARE(QDBusConnection::sessionBus().call(read, QDBus::Block, 30000).type(),
             QDBusMessage::ReplyMessage);
    QElapsedTimer clock;
    clock.start();
    qint64 worst = 0;
    QStringList states;
    for (int call = 0; call < 50; ++call) {
        QElapsedTimer each;
        each.start();
        states << state();
        worst = std::max(worst, each.elapsed());
        QTest::qWait(20);
    }
    QVERIFY2(states.contains(QStringLiteral("reading")), qPrintable(states.join(u' ')));
    QVERIFY2(worst < 100, qPrintable(QStringLiteral("%1 ms").arg(worst)));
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

void RemoteReadingTest::aSecondStartBringsTheFirstForward() {
    // The second from a program folder of its own, as a portable copy is.
    ProgramCopy first;
    ProgramCopy second;
    QVERIFY(first.ok && second.ok);
    XFocus focus;
    QVERIFY(focus.IsOpen());
    QProcess *firstProgram = start(first);
    QVERIFY(waitForService());
    // Another window has the focus.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(focus.Pid(), QCoreApplication::applicationPid());

    QProcess *secondProgram = start(second);
    QVERIFY(QTest::qWaitFor([&] { return secondProgram->state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(secondProgram->exitStatus(), QProcess::NormalExit);
    QCOMPARE(secondProgram->exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(focus.Pid(), qint64(firstProgram->processId()), 5000);
    QCOMPARE(serviceOwnerPid(), uint(firstProgram->processId()));

    // The first killed: the bus lets its name go, and the next start takes it and reads alone.
    firstProgram->kill();
    QVERIFY(firstProgram->waitForFinished(5000));
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
    QProcess *thirdProgram = start(second);
    QVERIFY(waitForService());
    QCOMPARE(serviceOwnerPid(), uint(thirdProgram->processId()));
    QGuiApplication::clipboard()->setText(Text, QClipboard::Clipboard);
    QCOMPARE(command(first, QStringLiteral("--read-clipboard")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
    QCOMPARE(SoundStreams(), 1);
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
