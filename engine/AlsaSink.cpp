// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AlsaSink.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Short enough for a stop to be heard at once, long enough to ride out a busy machine.
constexpr unsigned BufferMicroseconds = 150'000;
// How long a wait for the device lasts before stop requests are looked at again.
constexpr int PollMilliseconds = 10;
// How often a paused reading looks whether it may go on.
constexpr int PausePollMilliseconds = 5;
// A sound server may hold far more than the device's own buffer; what it held when paused
// must still be at hand.
constexpr unsigned RecentSeconds = 3;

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
    written_ = 0;
    recent_.clear();
    return true;
}

qint64 AlsaSink::PlayedFrames() const {
    if (!pcm_)
        return written_;
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(pcm_, &delay) < 0 || delay < 0)
        delay = 0;
    return std::max<qint64>(0, written_ - delay);
}

void AlsaSink::Remember(const qint16 *samples, qsizetype count) {
    const size_t keep = size_t(sampleRate_) * RecentSeconds;
    recent_.insert(recent_.end(), samples, samples + count);
    // Trimmed in large steps, so that the copying stays rare.
    if (recent_.size() > 2 * keep)
        recent_.erase(recent_.begin(), recent_.end() - qsizetype(keep));
}

bool AlsaSink::Write(const qint16 *samples, qsizetype count, const Cancelled &cancelled) {
    if (!pcm_)
        return false;
    while (count > 0) {
        if (cancelled())
            return false;
        if (paused && paused()) {
            if (!Hold(cancelled))
                return false;
            continue;
        }
        snd_pcm_sframes_t done = snd_pcm_writei(pcm_, samples, snd_pcm_uframes_t(count));
        if (done == -EAGAIN) {
            snd_pcm_wait(pcm_, PollMilliseconds);
            Progress();
            continue;
        }
        if (done < 0) {
            // An underrun (the machine stalled) or a suspend: pick up where we were.
            if (snd_pcm_recover(pcm_, int(done), 1) < 0)
                return false;
            continue;
        }
        Remember(samples, done);
        written_ += done;
        samples += done;
        count -= done;
        Progress();
    }
    return true;
}

bool AlsaSink::Hold(const Cancelled &cancelled) {
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(pcm_, &delay) < 0 || delay < 0)
        delay = 0;
    delay = std::min<snd_pcm_sframes_t>(delay, snd_pcm_sframes_t(recent_.size()));
    // What the device held but had not played yet is played again after the pause, and is
    // taken out of the record so that writing it back records it once.
    std::vector<qint16> unplayed(recent_.end() - delay, recent_.end());
    recent_.resize(recent_.size() - size_t(delay));
    snd_pcm_drop(pcm_);
    written_ -= delay;
    while (paused() && !cancelled())
        std::this_thread::sleep_for(std::chrono::milliseconds(PausePollMilliseconds));
    if (cancelled())
        return false;
    if (snd_pcm_prepare(pcm_) < 0)
        return false;
    if (unplayed.empty())
        return true;
    if (!Write(unplayed.data(), qsizetype(unplayed.size()), cancelled))
        return false;
    return true;
}

void AlsaSink::StartIfWaiting() {
    // A text shorter than the buffer never reached the start threshold.
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED && written_ > 0)
        snd_pcm_start(pcm_);
}

void AlsaSink::PlayOut(const Cancelled &cancelled) {
    if (!pcm_)
        return;
    for (bool resumed = true; resumed && !cancelled();) {
        resumed = false;
        StartIfWaiting();
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(pcm_, &delay) < 0)
            delay = 0;
        // Never wait for ever on a device that stopped reporting progress.
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(1000 + delay * 1000 / sampleRate_);
        while (!cancelled() && std::chrono::steady_clock::now() < deadline) {
            if (paused && paused()) {
                resumed = Hold(cancelled);
                break;
            }
            if (snd_pcm_state(pcm_) != SND_PCM_STATE_RUNNING)
                break;
            if (snd_pcm_delay(pcm_, &delay) < 0 || delay <= 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(PollMilliseconds));
            Progress();
        }
    }
    if (!cancelled())
        Progress();
    Close();
}

void AlsaSink::Close() {
    if (!pcm_)
        return;
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
}

std::unique_ptr<SoundOutputSource> AlsaSink::Source() {
    class AlsaSource final : public SoundOutputSource {
    public:
        std::unique_ptr<SoundOutput> Create() override { return std::make_unique<AlsaSink>(); }
    };
    return std::make_unique<AlsaSource>();
}
