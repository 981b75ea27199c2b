// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SinkRecorder.h"

#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>

QString SinkRecorder::SinkName() {
    return qEnvironmentVariable("TOVIK_TEST_SINK");
}

QList<int> SinkRecorder::SinkVolumes(const QString &sink) {
    ProcessOptions options;
    options.timeoutMs = 5000;
    const ProcessRun pactl =
        RunProcess(QStringLiteral("pactl"), {QStringLiteral("get-sink-volume"), sink}, options);
    if (!pactl.finished)
        return {};
    QList<int> volumes;
    static const QRegularExpression channel(QStringLiteral(":\\s*(\\d+)\\s*/"));
    for (const auto &match : channel.globalMatch(pactl.Output()))
        volumes << match.captured(1).toInt();
    return volumes;
}

bool SinkRecorder::Start(bool atFullVolume) {
    // Other tests move the system volume (the program sets it from its settings); what is
    // recorded here is measured against full volume.
    if (atFullVolume)
        QProcess::execute(QStringLiteral("pactl"),
                          {QStringLiteral("set-sink-volume"), SinkName(), QStringLiteral("65536")});
    process_.start(QStringLiteral("parec"),
                   {QStringLiteral("-d"), SinkName() + QStringLiteral(".monitor"),
                    QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                    QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"),
                    QStringLiteral("--latency-msec=10")});
    return process_.waitForStarted(5000);
}

void SinkRecorder::Stop() {
    Drain();
    EndProcess(process_, 2000);
    Drain();
}

void SinkRecorder::Drain() {
    pending_ += process_.readAllStandardOutput();
    const qsizetype whole = pending_.size() / 2;
    const auto *data = reinterpret_cast<const qint16 *>(pending_.constData());
    samples_.append(QVector<qint16>(data, data + whole));
    pending_.remove(0, whole * 2);
}

qsizetype SinkRecorder::SampleCount() {
    QCoreApplication::processEvents();
    process_.waitForReadyRead(5);
    Drain();
    return samples_.size();
}

bool SinkRecorder::WaitForSteadyFlow(double seconds, int timeoutMs) {
    // The monitor of an idle sink delivers nothing and then catches up in a burst: wait
    // until samples have come in at the real-time rate, neither stalling nor bursting,
    // for the whole span, and hold at least that span of them.
    QDeadlineTimer deadline(timeoutMs);
    qsizetype lastCount = SampleCount();
    qsizetype countAtStart = lastCount;
    QElapsedTimer steady;
    steady.start();
    QElapsedTimer sincePoll;
    sincePoll.start();
    while (!deadline.hasExpired()) {
        QThread::msleep(20);
        const qsizetype count = SampleCount();
        const double expected = Rate * sincePoll.nsecsElapsed() / 1e9;
        sincePoll.restart();
        const qsizetype gained = count - lastCount;
        lastCount = count;
        // A burst (more than twice real time, with a block's worth of slack): start over.
        if (gained > expected * 2 + 2048) {
            steady.restart();
            countAtStart = count;
            continue;
        }
        if (steady.elapsed() < seconds * 1000)
            continue;
        // Over the whole span at least half of real time came in: it flows.
        if (count - countAtStart >= qsizetype(seconds * Rate / 2) && count >= seconds * Rate)
            return true;
        steady.restart();
        countAtStart = count;
    }
    return false;
}

bool SinkRecorder::WaitForRecorded(qsizetype from, double seconds, int timeoutMs) {
    const qsizetype wanted = from + qsizetype(seconds * Rate);
    return QTest::qWaitFor([&] { return SampleCount() >= wanted; }, timeoutMs);
}

double SinkRecorder::Rms(qsizetype from, qsizetype to) const {
    // A window that reaches before the first sample covers only what was recorded.
    from = std::max<qsizetype>(from, 0);
    to = std::min(to, samples_.size());
    if (to <= from)
        return 0.0;
    double sum = 0.0;
    for (qsizetype i = from; i < to; ++i) {
        const double v = samples_[i] / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / double(to - from));
}

qsizetype SinkRecorder::EndOfSound(qsizetype from, double threshold) const {
    const qsizetype window = Rate / 100;
    qsizetype end = from;
    for (qsizetype start = from; start + window <= samples_.size(); start += window) {
        if (Rms(start, start + window) > threshold)
            end = start + window;
    }
    return end;
}
