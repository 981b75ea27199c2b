// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundOutput.h"

#include <memory>
#include <vector>

typedef struct _snd_pcm snd_pcm_t;

// Mono 16-bit playback through ALSA's "default" device (PulseAudio or PipeWire through their
// ALSA plugins on a desktop). The device is opened non-blocking and waited on in short steps,
// so that a stop or a pause is noticed within about ten milliseconds however full the buffer is.
class AlsaSink final : public SoundOutput {
public:
    AlsaSink() = default;
    AlsaSink(const AlsaSink &) = delete;
    AlsaSink &operator=(const AlsaSink &) = delete;
    ~AlsaSink() override;

    bool Open(unsigned sampleRate) override;
    bool IsOpen() const override { return pcm_ != nullptr; }

    // Hands all samples to the device, waiting while its buffer is full or playback is
    // paused. False when `cancelled` turned true first or the device failed.
    bool Write(const qint16 *samples, qsizetype count, const Cancelled &cancelled) override;
    // Waits until the device has played everything it holds (and for as long as playback is
    // paused meanwhile), then closes it; drops the rest at once when `cancelled` turns true.
    void PlayOut(const Cancelled &cancelled) override;
    // Discards what the device still holds (through PulseAudio, the server's buffer too) and
    // closes it.
    void Close() override;

    // Frames handed to the device since Open, and how many of them have been heard.
    qint64 WrittenFrames() const override { return written_; }
    qint64 PlayedFrames() const override;

    // Makes AlsaSinks.
    static std::unique_ptr<SoundOutputSource> Source();

    // While `paused` holds, the device is silent and holds its place; the frames it had not
    // yet played are played first once it turns false.

private:
    // Keeps the last frames written, enough to give back what the device still held when it
    // was paused.
    void Remember(const qint16 *samples, qsizetype count);
    // Silences the device while `paused` holds and writes back what it had not played.
    // False when cancelled meanwhile.
    bool Hold(const Cancelled &cancelled);
    void StartIfWaiting();
    void Progress() const {
        if (onProgress)
            onProgress();
    }

    snd_pcm_t *pcm_ = nullptr;
    unsigned sampleRate_ = 0;
    qint64 written_ = 0;
    std::vector<qint16> recent_;
};
