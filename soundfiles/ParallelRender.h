// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

class SoundFileSink;

// Where the render helpers come from and how many run side by side.
struct RenderHelpers {
    QString path;
    // 0 or 1: the export stays in the program's own process.
    int count = 0;
    // A helper that says nothing for this long while it has work is taken for hung.
    std::chrono::milliseconds hangTimeout{30000};

    // tovik-render beside the program in `programFolder`, one per core.
    static RenderHelpers BesideProgram(const QString &programFolder);
};

// Renders a long text by ranges of whole sentences in helper processes (tovik-render), several
// at a time, and writes their samples to the sink in the text's order. Only a few ranges are
// under way or waiting to be written at any time, so memory stays the same however long the
// text. Runs on the calling thread and returns when done; every helper has ended by then.
class ParallelRender {
public:
    struct Voice {
        QByteArray engineVoice;
        QByteArray userReadings;
        // What the helpers are told of the reading table (MandarinData::TableSeal); empty
        // when the voice reads no Mandarin.
        QByteArray readingTable;
    };
    enum class Result {
        Written,     // every range is in the sink (which the caller commits)
        Cancelled,   // `cancelled` said so
        Outgrown,    // the sink is full (a plain WAV at its size limit)
        WriteFailed, // the sink failed
        HelperEnded, // a helper died, hung or spoke nonsense with work in hand
        NoVoiceData, // the helpers found no voice to speak with
        NoHelper,    // the first helper could not be started: nothing was rendered
    };

    // Ranges are cut at the first sentence end after this many UTF-16 units: about half a
    // minute of Mandarin, a megabyte and a half of samples waiting at most.
    static constexpr qsizetype DefaultRangeLength = 150;

    ParallelRender(const RenderHelpers &helpers, Voice voice,
                   qsizetype rangeLength = DefaultRangeLength);

    // `rate` gives the rate for each range as it is handed out, so a change applies from the
    // next range; `progress` receives the share of the text rendered; `cancelled` is asked
    // every few milliseconds.
    Result Run(const QString &text, SoundFileSink &sink, const std::function<int()> &rate,
               const std::function<void(double)> &progress, const std::function<bool()> &cancelled);

    // Whether a text is long enough to be worth the helpers' start: at least two ranges.
    bool WorthIt(const QString &text) const;

private:
    RenderHelpers helpers_;
    Voice voice_;
    qsizetype rangeLength_;
};
