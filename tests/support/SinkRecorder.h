// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QVector>

// Records what reaches the test sound server's null sink, through its monitor source,
// as 22050 Hz mono 16-bit samples, noting when each block arrived.
class SinkRecorder {
public:
    // The sink named by $TOVIK_TEST_SINK; empty when the tests run without one.
    static QString SinkName();
    // The sink's volume on each channel, on its own 0..65536 scale (empty when unknown);
    // the test sink unless another is named.
    static QList<int> SinkVolumes(const QString &sink = SinkName());

    // Records from full volume unless asked to leave the sink as it is.
    bool Start(bool atFullVolume = true);
    void Stop();

    // Samples received so far (pumps the event loop briefly).
    qsizetype SampleCount();
    const QVector<qint16> &Samples() const { return samples_; }

    // Waits until audio has flowed steadily for `seconds`; false on timeout.
    bool WaitForSteadyFlow(double seconds, int timeoutMs);
    // Waits until the recording holds `seconds` more than it held at sample `from` (the
    // recorder runs somewhat behind the sink); false on timeout.
    bool WaitForRecorded(qsizetype from, double seconds, int timeoutMs = 15000);

    // RMS of the samples in [from, to), on the 0..1 scale.
    double Rms(qsizetype from, qsizetype to) const;
    // Index one past the last sample of a 10 ms window louder than `threshold` (0..1), or
    // `from` when everything from `from` on is quiet.
    qsizetype EndOfSound(qsizetype from, double threshold = 0.01) const;

    static constexpr int Rate = 22050;

private:
    void Drain();

    QProcess process_;
    QVector<qint16> samples_;
    QByteArray pending_;
};
