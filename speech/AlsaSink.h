#pragma once

#include <QtGlobal>

#include <functional>

typedef struct _snd_pcm snd_pcm_t;

// Mono 16-bit playback through ALSA's "default" device (PulseAudio or PipeWire through their
// ALSA plugins on a desktop). The device is opened non-blocking and waited on in short steps,
// so that a stop request is noticed within about ten milliseconds however full the buffer is.
class AlsaSink {
public:
    using Cancelled = std::function<bool()>;

    AlsaSink() = default;
    AlsaSink(const AlsaSink &) = delete;
    AlsaSink &operator=(const AlsaSink &) = delete;
    ~AlsaSink();

    bool Open(unsigned sampleRate);
    bool IsOpen() const { return pcm_ != nullptr; }

    // Hands all samples to the device, waiting while its buffer is full. False when
    // `cancelled` turned true first or the device failed.
    bool Write(const qint16 *samples, qsizetype count, const Cancelled &cancelled);
    // Waits until the device has played everything it holds, then closes it; drops the rest
    // at once when `cancelled` turns true meanwhile.
    void PlayOut(const Cancelled &cancelled);
    // Discards what the device still holds (through PulseAudio, the server's buffer too) and
    // closes it.
    void Close();

    // Called once, right after the first samples went to the device.
    std::function<void()> onFirstWrite;

private:
    snd_pcm_t *pcm_ = nullptr;
    unsigned sampleRate_ = 0;
    bool wrote_ = false;
};
