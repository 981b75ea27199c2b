// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// The playback volume of the machine's master control, on the 0..65535 scale: two levels,
// the first for the left side and the second for the right (a control of more channels
// takes their mean elsewhere). Levels outside that scale are held at its ends.
class Mixer {
public:
    virtual ~Mixer() = default;

    // False when the machine has no master control with a playback volume.
    virtual bool OpenMasterVolume() = 0;
    // Only after a successful OpenMasterVolume.
    virtual void SetLevels(int left, int right) = 0;
    // The present level (its first channel), or -1 when it cannot be read. Only after a
    // successful OpenMasterVolume.
    virtual int Level() = 0;
    // Lets go of the control; harmless when it is not open.
    virtual void Close() = 0;
};

// Makes the windows' mixer components: the machine's mixer, or ones that record in tests.
class MixerSource {
public:
    virtual ~MixerSource() = default;
    virtual std::unique_ptr<Mixer> Create() = 0;
};

namespace Mixers {

// Makes ALSA mixers (CreateAlsa).
std::unique_ptr<MixerSource> CreateAlsaSource();

// The ALSA simple mixer of the device "default": its element "Master", or "PCM" when the
// device has no Master, with the 0..65535 scale mapped onto the element's own range.
std::unique_ptr<Mixer> CreateAlsa();

// Starts opening the ALSA mixer on another thread; the next ALSA OpenMasterVolume takes it
// instead of opening one itself. Called early in start-up, so the window is built
// meanwhile.
void OpenAheadOfTime();

} // namespace Mixers
