// SPDX-License-Identifier: GPL-3.0-or-later
// Reading from any program: the time from `tovik --read-clipboard` (the program already
// running) to the first sound of the clipboard's text at the sound server, recorded at the
// monitor of the test server's null sink. Runs the program itself, in a folder of its own,
// on a private session bus; needs the X server and the sound server of scripts/test-env.
//
// The monitor of an idle sink delivers nothing and then catches up in a burst, so a stream of
// silence keeps the sink running: every sample recorded then stands for its moment at the
// sink. The recorder hears the sink somewhat late (its 10 ms of latency and the monitor's),
// which makes each figure an upper bound. That the first sound is the clipboard's text, not an
// opening sentence before it, is checked once by the length of a whole reading: the text alone
// sounds for about four seconds, framed by the opening and closing sentences for fourteen.
#include "BenchReport.h"

#include "platform/DBusLimits.h"
#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/SinkRecorder.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

const QString Service = QStringLiteral("org.example.tovik");
const QString Text = QStringLiteral("今天天气很好，我们一起去公园散步。");
constexpr int Rounds = 11;
// Louder than this over 10 ms is sound; the silence stream and the idle sink are at 0.
constexpr double SoundThreshold = 0.01;
// A whole reading of Text sounds for less than this; with the opening and closing sentences
// it sounds for more.
constexpr double LongestTextAloneSeconds = 8.0;

double Percentile(QList<double> values, double share) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(share * values.size()))];
}

// The program with its reading table and render helper beside it, as an install has them.
struct ProgramFolder {
    ProgramFolder() {
        const QString built = QStringLiteral(TOVIK_PROGRAM);
        const QDir builtFolder = QFileInfo(built).dir();
        ok = QFile::copy(built, program()) &&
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

bool ServiceRegistered() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(Service);
}

QString State() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        Service, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << Service << QStringLiteral("State");
    // This process owns the clipboard, which the program may be asking for just then.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::BlockWithGui, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

void Call(const QString &method) {
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service, method),
        QDBus::BlockWithGui, 5000);
}

// The first sample at or after `from` of a 10 ms window with sound in it, if any yet.
std::optional<qsizetype> Onset(const SinkRecorder &recorder, qsizetype from) {
    const qsizetype window = SinkRecorder::Rate / 100;
    const qsizetype step = window / 5;
    for (qsizetype start = from; start + window <= recorder.Samples().size(); start += step) {
        if (recorder.Rms(start, start + window) > SoundThreshold)
            return start;
    }
    return std::nullopt;
}

// One request: milliseconds from starting the client to the first sound at the sink, and the
// client's own run, start to end. Empty when no sound came within five seconds.
std::optional<std::pair<double, double>> OneRequest(const ProgramFolder &folder,
                                                    SinkRecorder &recorder) {
    QGuiApplication::clipboard()->setText(Text, QClipboard::Clipboard);
    // Quiet before: nothing of an earlier round still sounding.
    QTest::qWait(300);
    const qsizetype from = recorder.SampleCount();
    if (recorder.Rms(from - SinkRecorder::Rate / 5, from) > SoundThreshold / 2)
        return std::nullopt;
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    client.start(folder.program(), {QStringLiteral("--read-clipboard")});
    std::optional<qsizetype> onset;
    double clientMs = -1;
    while (clock.elapsed() < 5000 && !(onset && clientMs >= 0)) {
        recorder.SampleCount(); // lets events in too: the program asks for the clipboard
        if (!onset)
            onset = Onset(recorder, from);
        if (clientMs < 0 && client.state() == QProcess::NotRunning)
            clientMs = clock.nsecsElapsed() / 1e6;
    }
    client.waitForFinished(5000);
    Call(QStringLiteral("Stop"));
    const bool stopped = QTest::qWaitFor([] { return State() == QStringLiteral("idle"); }, 5000);
    if (!onset || !stopped)
        return std::nullopt;
    return std::make_pair(double(*onset - from) * 1000.0 / SinkRecorder::Rate, clientMs);
}

// One request read to its end: seconds from its first sound to its last; empty when it did
// not sound or end.
std::optional<double> WholeReading(const ProgramFolder &folder, SinkRecorder &recorder) {
    QGuiApplication::clipboard()->setText(Text, QClipboard::Clipboard);
    QTest::qWait(300);
    const qsizetype from = recorder.SampleCount();
    ProcessOptions options;
    options.keepEventsFlowing = true;
    if (!RunProcess(folder.program(), {QStringLiteral("--read-clipboard")}, options).Succeeded())
        return std::nullopt;
    if (!QTest::qWaitFor([] { return State() == QStringLiteral("reading"); }, 5000) ||
        !QTest::qWaitFor([] { return State() == QStringLiteral("idle"); }, 30000) ||
        !recorder.WaitForRecorded(recorder.SampleCount(), 0.5))
        return std::nullopt;
    const std::optional<qsizetype> onset = Onset(recorder, from);
    if (!onset)
        return std::nullopt;
    return double(recorder.EndOfSound(*onset, SoundThreshold) - *onset) / SinkRecorder::Rate;
}

// The worst of 50 State calls, 20 ms apart, while the program reads 30 MB of text without a
// stop in it (a text given whole, and its first sentence a line of megabytes); -1 when the
// reading did not start or a call went unanswered.
double WorstStateDuringAHugeLine() {
    QDBusMessage read = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("ReadText"));
    read << QStringLiteral("今天天气很好我们一起去公园散步").repeated(10 * 1024 * 1024 / 15);
    AllowLargeMessages(QDBusConnection::sessionBus());
    if (QDBusConnection::sessionBus().call(read, QDBus::Block, 30000).type() !=
        QDBusMessage::ReplyMessage)
        return -1;
    double worst = 0;
    bool reading = false;
    for (int call = 0; call < 50; ++call) {
        QElapsedTimer clock;
        clock.start();
        const QString state = State();
        if (state.isEmpty())
            return -1;
        reading = reading || state == QStringLiteral("reading");
        worst = std::max(worst, clock.nsecsElapsed() / 1e6);
        QTest::qWait(20);
    }
    Call(QStringLiteral("Stop"));
    return reading ? worst : -1;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    if (SinkRecorder::SinkName().isEmpty() || !QGuiApplication::clipboard()->supportsSelection() ||
        !PrivateBus::Available() ||
        QStandardPaths::findExecutable(QStringLiteral("pacat")).isEmpty()) {
        std::printf("  needs the X server and sound server of scripts/test-env, dbus-daemon and "
                    "pacat: not measured\n");
        return 0;
    }
    PrivateBus bus;
    const QString address = bus.Start();
    if (address.isEmpty()) {
        std::printf("  the private session bus did not start\n");
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    ProgramFolder folder;
    if (!folder.ok) {
        std::printf("  no program folder\n");
        return 1;
    }

    // Silence into the sink for the whole run, so that its monitor flows in real time.
    QProcess silence;
    silence.start(QStringLiteral("pacat"),
                  {QStringLiteral("--playback"), QStringLiteral("--raw"),
                   QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                   QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20"),
                   QStringLiteral("-d"), SinkRecorder::SinkName(), QStringLiteral("/dev/zero")});
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(folder.program(), {});
    SinkRecorder recorder;
    bool ready = silence.waitForStarted(5000) && program.waitForStarted(10000) &&
                 QTest::qWaitFor(ServiceRegistered, 30000) && recorder.Start() &&
                 recorder.WaitForSteadyFlow(1.0, 20000);
    QList<double> latencies;
    QList<double> clients;
    std::optional<double> whole;
    if (ready) {
        // One request read to its end first, not counted: the program's first reading opens
        // the sound device, and its length tells whether the text was read alone.
        whole = WholeReading(folder, recorder);
        ready = whole.has_value();
        for (int round = 0; ready && round < Rounds; ++round) {
            const auto heard = OneRequest(folder, recorder);
            if (!heard) {
                std::printf("  round %d: no sound within 5 s\n", round + 1);
                ready = false;
                break;
            }
            latencies << heard->first;
            clients << heard->second;
        }
    }
    const double worstState = ready ? WorstStateDuringAHugeLine() : -1;
    recorder.Stop();
    EndProcess(program);
    EndProcess(silence);
    if (!ready) {
        std::printf("  the program, the bus or the sound server did not answer\n");
        ReportFigure("tovik --read-clipboard to first sound at the sink", 0, "ms", "-", 0,
                     "< 300 ms", false);
        return 1;
    }
    const double median = Percentile(latencies, 0.5);
    const double worst = Percentile(latencies, 1.0);
    const double clientMedian = Percentile(clients, 0.5);
    std::printf("  tovik --read-clipboard to first sound at the sink: median %.0f ms, worst %.0f "
                "ms; the client itself runs %.0f ms (%d rounds)\n",
                median, worst, clientMedian, Rounds);
    const bool alone = *whole < LongestTextAloneSeconds;
    std::printf("  a whole reading of the clipboard's text sounds for %.1f s (%s)\n", *whole,
                alone ? "the text alone" : "framed by the opening and closing sentences");
    const bool met = median < 300 && alone;
    ReportFigure("tovik --read-clipboard to first sound at the sink (median)", median, "ms",
                 "the client's own run", clientMedian, "< 300 ms", met);
    ReportFigure("tovik --read-clipboard to first sound at the sink (worst)", worst, "ms", "-", 0,
                 "-", true);
    const bool stateMet = worstState >= 0 && worstState < 100;
    ReportFigure("State call while a 30 MB line is read (worst of 50)", worstState, "ms", "-", 0,
                 "< 100 ms", stateMet);
    return met && stateMet ? 0 : 1;
}
