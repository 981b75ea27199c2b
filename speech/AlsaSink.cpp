#include "speech/AlsaSink.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <thread>

namespace {

// Short enough for a stop to be heard at once, long enough to ride out a busy machine.
constexpr unsigned BufferMicroseconds = 150'000;
// How long a wait for the device lasts before stop requests are looked at again.
constexpr int PollMilliseconds = 10;

} // namespace

AlsaSink::~AlsaSink() {
    Close();
}

bool AlsaSink::Open(unsigned sampleRate) {
    Close();
    if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm_ = nullptr;
        return false;
    }
    if (snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                           sampleRate, 1, BufferMicroseconds) < 0) {
        snd_pcm_close(pcm_);
        pcm_ = nullptr;
        return false;
    }
    sampleRate_ = sampleRate;
    wrote_ = false;
    return true;
}

bool AlsaSink::Write(const qint16 *samples, qsizetype count, const Cancelled &cancelled) {
    if (!pcm_)
        return false;
    while (count > 0) {
        if (cancelled())
            return false;
        snd_pcm_sframes_t done = snd_pcm_writei(pcm_, samples, snd_pcm_uframes_t(count));
        if (done == -EAGAIN) {
            snd_pcm_wait(pcm_, PollMilliseconds);
            continue;
        }
        if (done < 0) {
            // An underrun (the machine stalled) or a suspend: pick up where we were.
            if (snd_pcm_recover(pcm_, int(done), 1) < 0)
                return false;
            continue;
        }
        if (!wrote_ && done > 0) {
            wrote_ = true;
            if (onFirstWrite)
                onFirstWrite();
        }
        samples += done;
        count -= done;
    }
    return true;
}

void AlsaSink::PlayOut(const Cancelled &cancelled) {
    if (!pcm_)
        return;
    // A text shorter than the buffer never reached the start threshold.
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED && wrote_)
        snd_pcm_start(pcm_);
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(pcm_, &delay) < 0)
        delay = 0;
    // Never wait for ever on a device that stopped reporting progress.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(1000 + delay * 1000 / sampleRate_);
    while (!cancelled() && std::chrono::steady_clock::now() < deadline) {
        if (snd_pcm_state(pcm_) != SND_PCM_STATE_RUNNING)
            break;
        if (snd_pcm_delay(pcm_, &delay) < 0 || delay <= 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMilliseconds));
    }
    Close();
}

void AlsaSink::Close() {
    if (!pcm_)
        return;
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
}
