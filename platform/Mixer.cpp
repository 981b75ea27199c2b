// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Mixer.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>

namespace {

// Opens and loads the ALSA mixer of "default"; null when there is none. Through a sound
// server this means connecting to it, which takes a noticeable while.
snd_mixer_t *OpenDefaultMixer() {
    snd_mixer_t *handle = nullptr;
    if (snd_mixer_open(&handle, 0) < 0)
        return nullptr;
    // If any step after opening fails, the handle is closed here. Callers therefore get either a
    // fully loaded mixer or null.
    if (snd_mixer_attach(handle, "default") < 0 ||
        snd_mixer_selem_register(handle, nullptr, nullptr) < 0 || snd_mixer_load(handle) < 0) {
        snd_mixer_close(handle);
        return nullptr;
    }
    return handle;
}

// A mixer opened ahead of time on another thread, for the first opening of the run,
// so start-up does not wait for the sound server while the window is being built.
struct OpenedAhead {
    // Guards pending, because OpenAheadOfTime and Take may run on different threads.
    std::mutex mutex;
    std::future<snd_mixer_t *> pending;

    snd_mixer_t *Take() {
        std::lock_guard lock(mutex);
        // get blocks until the opening thread finishes, so an early caller waits for it instead of
        // connecting a second time. A future can be read only once: afterwards valid() is false
        // and every later Take returns null.
        return pending.valid() ? pending.get() : nullptr;
    }
    // Runs at static destruction. It closes a mixer that was opened ahead but never taken, and if
    // the opening is still running it waits for it first.
    ~OpenedAhead() {
        if (snd_mixer_t *unused = Take())
            snd_mixer_close(unused);
    }
};

OpenedAhead &Ahead() {
    static OpenedAhead ahead;
    return ahead;
}

class AlsaMixer : public Mixer {
public:
    ~AlsaMixer() override { Close(); }

    bool OpenMasterVolume() override {
        // Reopening releases the previous handle and element before anything new is acquired.
        Close();
        // Only the first opening after OpenAheadOfTime gets the prepared handle. Any later opening
        // connects itself.
        handle_ = Ahead().Take();
        if (!handle_)
            handle_ = OpenDefaultMixer();
        if (!handle_)
            return false;
        // Master is tried before PCM, each at index 0. The first one that has a playback volume is
        // used.
        for (const char *name : {"Master", "PCM"}) {
            snd_mixer_selem_id_t *id = nullptr;
            snd_mixer_selem_id_alloca(&id);
            snd_mixer_selem_id_set_index(id, 0);
            snd_mixer_selem_id_set_name(id, name);
            snd_mixer_elem_t *element = snd_mixer_find_selem(handle_, id);
            if (element && snd_mixer_selem_has_playback_volume(element)) {
                element_ = element;
                return true;
            }
        }
        // Neither element was usable, so the handle is released too. This leaves element_ null,
        // which makes SetLevels do nothing and Level return -1.
        Close();
        return false;
    }

    void SetLevels(int left, int right) override {
        if (!element_)
            return;
        // For example, with an element range of 0..87 a level of 32768 becomes 0 + lround(0.500008
        // × 87) = 44.
        const long onLeft = OnElementScale(left);
        const long onRight = OnElementScale(right);
        // A mono element takes the left level only; the right level is dropped.
        if (snd_mixer_selem_is_playback_mono(element_)) {
            snd_mixer_selem_set_playback_volume(element_, SND_MIXER_SCHN_MONO, onLeft);
            return;
        }
        // A surround line has more than two channels, and every one of them must follow,
        // or the centre and rear speakers keep playing at their old level.
        for (int channel = 0; channel <= SND_MIXER_SCHN_LAST; ++channel) {
            const auto id = static_cast<snd_mixer_selem_channel_id_t>(channel);
            if (!snd_mixer_selem_has_playback_channel(element_, id))
                continue;
            // Sides follow their own level. Every other channel, such as centre or woofer, takes
            // the integer mean: left 40 and right 61 give 50.
            snd_mixer_selem_set_playback_volume(element_, id, LevelForChannel(id, onLeft, onRight));
        }
    }

    int Level() override {
        if (!element_)
            return -1;
        // On a stereo element only the front-left channel is read, so a different right level is
        // not reported.
        const auto channel = snd_mixer_selem_is_playback_mono(element_) ? SND_MIXER_SCHN_MONO
                                                                        : SND_MIXER_SCHN_FRONT_LEFT;
        long value = 0;
        if (snd_mixer_selem_get_playback_volume(element_, channel, &value) < 0)
            return -1;
        long minimum = 0;
        long maximum = 0;
        snd_mixer_selem_get_playback_volume_range(element_, &minimum, &maximum);
        // Also covers a failed range query, which leaves both bounds at 0.
        if (maximum <= minimum)
            return -1;
        // For example, a value of 44 in a range of 0..87 gives lround(44 / 87 × 65535) = 33144. So
        // writing 32768 and then reading it back does not return the same number.
        const double share = double(value - minimum) / double(maximum - minimum);
        // Held to the 0..65535 scale in case the element reports a value outside its own range.
        return std::clamp(int(std::lround(share * 65535.0)), 0, 65535);
    }

    void Close() override {
        if (handle_)
            snd_mixer_close(handle_);
        // Both pointers are nulled because the element belongs to the handle; calling Close again
        // then does nothing.
        handle_ = nullptr;
        element_ = nullptr;
    }

private:
    long OnElementScale(int level) const {
        long minimum = 0;
        long maximum = 0;
        snd_mixer_selem_get_playback_volume_range(element_, &minimum, &maximum);
        // Out-of-scale levels are clamped first, so the result always lies within the element's
        // range.
        const double share = std::clamp(level, 0, 65535) / 65535.0;
        return minimum + std::lround(share * double(maximum - minimum));
    }

    static long LevelForChannel(snd_mixer_selem_channel_id_t channel, long left, long right) {
        switch (channel) {
        case SND_MIXER_SCHN_FRONT_LEFT:
        case SND_MIXER_SCHN_REAR_LEFT:
        case SND_MIXER_SCHN_SIDE_LEFT:
            return left;
        case SND_MIXER_SCHN_FRONT_RIGHT:
        case SND_MIXER_SCHN_REAR_RIGHT:
        case SND_MIXER_SCHN_SIDE_RIGHT:
            return right;
        default:
            return (left + right) / 2;
        }
    }

    snd_mixer_t *handle_ = nullptr;
    snd_mixer_elem_t *element_ = nullptr;
};

} // namespace

namespace Mixers {

std::unique_ptr<Mixer> CreateAlsa() {
    return std::make_unique<AlsaMixer>();
}

std::unique_ptr<MixerSource> CreateAlsaSource() {
    class AlsaSource final : public MixerSource {
    public:
        std::unique_ptr<Mixer> Create() override { return CreateAlsa(); }
    };
    return std::make_unique<AlsaSource>();
}

void OpenAheadOfTime() {
    OpenedAhead &ahead = Ahead();
    std::lock_guard lock(ahead.mutex);
    // The lock stops two calls from both starting an opening. Once Take has consumed the future,
    // valid() is false again, so a later call starts a fresh opening.
    if (!ahead.pending.valid())
        ahead.pending = std::async(std::launch::async, OpenDefaultMixer);
}

} // namespace Mixers
