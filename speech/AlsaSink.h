#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

typedef struct _snd_pcm snd_pcm_t;

// Mono 16-bit playback through ALSA's "default" device (PulseAudio or PipeWire through their
// ALSA plugins on a desktop). The device is opened non-blocking and waited on in short steps,
// so that a stop or a pause is noticed within about ten milliseconds however full the buffer is.
class AlsaSink {
public:
    using Cancelled = std::function<bool()>;

    AlsaSink() = default;
    AlsaSink(const AlsaSink &) = delete;
    AlsaSink &operator=(const AlsaSink &) = delete;
    ~AlsaSink();

    bool Open(unsigned sampleRate);
    bool IsOpen() const { return pcm_ != nullptr; }

    // Hands all samples to the device, waiting while its buffer is full or playback is
    // paused. False when `cancelled` turned true first or the device failed.
    bool Write(const qint16 *samples, qsizetype count, const Cancelled &cancelled);
    // Waits until the device has played everything it holds (and for as long as playback is
    // paused meanwhile), then closes it; drops the rest at once when `cancelled` turns true.
    void PlayOut(const Cancelled &cancelled);
    // Discards what the device still holds (through PulseAudio, the server's buffer too) and
    // closes it.
    void Close();

    // Frames handed to the device since Open, and how many of them have been heard.
    qint64 WrittenFrames() const { return written_; }
    qint64 PlayedFrames() const;

    // Called once, right after the first samples went to the device.
    std::function<void()> onFirstWrite;
    // Asked between writes and waits: while true the device is silent and holds its place;
    // the frames it had not yet played are played first once it turns false.
    std::function<bool()> paused;
    // Called after every write and every short wait, so that the caller can follow
    // PlayedFrames() as it moves.
    std::function<void()> onProgress;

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
    bool wrote_ = false;
    qint64 written_ = 0;
    std::vector<qint16> recent_;
};
