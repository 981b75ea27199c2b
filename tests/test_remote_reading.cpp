// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_remote_reading/RemoteReadingTest.h"

// Each check skips the whole case rather than failing it when the environment lacks what every
// test here needs: a D-Bus daemon, the private sound server's sink and an X server that has a
// selection.
void RemoteReadingTest::initTestCase() {
    if (!PrivateBus::Available())
        QSKIP("the D-Bus daemon is not installed");
    if (SinkRecorder::SinkName().isEmpty())
        QSKIP("no private sound server (run under scripts/test-env)");
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("needs an X server (run under scripts/test-env)");
    address_ = bus_.Start();
    QVERIFY2(!address_.isEmpty(), "the private session bus did not start");
    // Set before any QDBusConnection::sessionBus() call in this process, so this test's own
    // connection reaches the private bus; programs started with QProcess inherit the environment
    // and reach it too.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
}

// Runs after each test function: every program started through start() is killed, given up to 5 s
// to end and deleted, because the QProcess objects have no parent.
void RemoteReadingTest::cleanup() {
    for (QProcess *program : programs_) {
        program->kill();
        program->waitForFinished(5000);
        delete program;
    }
    programs_.clear();
    // The bus lets the name go with its owner.
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
    // Both modes are emptied so that a text left by one test is never read by the next;
    // theSelectionOfAnotherProgramIsRead relies on an empty clipboard.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
}

QProcess *RemoteReadingTest::start(const ProgramCopy &copy, const QStringList &arguments) {
    auto *program = new QProcess;
    // The program's error output shows in the test log, while its standard output is thrown away.
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->setStandardOutputFile(QProcess::nullDevice());
    program->start(copy.program(), arguments);
    // Recorded so cleanup() kills and deletes it; the caller must not delete it.
    programs_ << program;
    return program;
}

bool RemoteReadingTest::waitForService(int timeoutMs) {
    // qWaitFor processes events between polls, so this test can still answer the program while it
    // waits.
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
    // Properties.Get takes the interface name and then the property name; here the interface has
    // the same name as the service.
    get << Service << QStringLiteral("State");
    // Events go on meanwhile: this test owns the selection and the clipboard, which the
    // program may be asking for just then.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::BlockWithGui, 5000);
    // An error or a timeout becomes a text in parentheses: it never equals a state name, and
    // worstAnswerMs in large_requests.cpp treats its leading '(' as no answer.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QStringLiteral("(no answer: %1 %2)").arg(reply.errorName(), reply.errorMessage());
    // The Get reply carries the value wrapped in a D-Bus variant, which is unwrapped twice before
    // it becomes text.
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

uint RemoteReadingTest::serviceOwnerPid() {
    return QDBusConnection::sessionBus().interface()->servicePid(Service).value();
}

QTEST_MAIN(RemoteReadingTest)
