// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

// Where a reading is heard: mono 16-bit samples at one rate, written as they are made. The
// machine's sound device (AlsaSink), or a recording in tests.
class SoundOutput {
public:
    using Cancelled = std::function<bool()>;

    virtual ~SoundOutput() = default;

    virtual bool Open(unsigned sampleRate) = 0;
    virtual bool IsOpen() const = 0;
    // Hands all samples over, waiting while the output is full or playback is paused. False
    // when `cancelled` turned true first or the output failed.
    virtual bool Write(const qint16 *samples, qsizetype count, const Cancelled &cancelled) = 0;
    // Waits until everything written has been heard (and for as long as playback is paused
    // meanwhile), then closes; drops the rest at once when `cancelled` turns true.
    virtual void PlayOut(const Cancelled &cancelled) = 0;
    // Discards what is not yet heard and closes.
    virtual void Close() = 0;
    // Frames written since Open, and how many of them have been heard.
    virtual qint64 WrittenFrames() const = 0;
    virtual qint64 PlayedFrames() const = 0;

    // Asked between writes and waits: while true the output is silent and holds its place.
    std::function<bool()> paused;
    // Called after every write and every short wait, so that the caller can follow
    // PlayedFrames() as it moves.
    std::function<void()> onProgress;
};

// Makes the output of each reading.
class SoundOutputSource {
public:
    virtual ~SoundOutputSource() = default;
    virtual std::unique_ptr<SoundOutput> Create() = 0;
};
