// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// The system mixer, as a window's mixer component drives it: open a line, set the two
// channel levels on the 0..65535 scale (a line of more channels takes the first level on
// its left side, the second on its right, and their mean elsewhere), finish. Levels
// outside that scale are held at its ends.
class Mixer {
public:
    // The selector of the master output line, the only line the program uses.
    static constexpr int MasterLine = 4;

    virtual ~Mixer() = default;

    // Non-zero when the line could be opened.
    virtual int MixerOpen(int line) = 0;
    // Only after a successful MixerOpen.
    virtual void MixerSetLevels(int first, int second) = 0;
    // The line's present level on the 0..65535 scale (its first channel), or -1 when it
    // cannot be read. Only after a successful MixerOpen.
    virtual int MixerGetLevel() = 0;
    // Releases what MixerOpen took; the result carries no meaning.
    virtual int MixerFinish(int how) = 0;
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

// Starts opening the ALSA mixer on another thread; the next ALSA MixerOpen takes it
// instead of opening one itself. Called early in start-up, so the window is built
// meanwhile.
void OpenAheadOfTime();

} // namespace Mixers
