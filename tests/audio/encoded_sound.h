#pragma once

#include "audio/sound_clip.h"

#include <cstdint>
#include <vector>

// Sound files made with the sound file library, as editors save them, for the tests.
namespace soundtest {

// Two sines, a different one in each channel (only the first in mono), so that channels
// swapped or frames shifted show; at half of full scale.
audio::SoundClip tones(std::uint32_t rate, std::uint16_t channels, double seconds,
                       double frequency = 440, double secondFrequency = 660);

// The clip as a whole file of the library's format (SF_FORMAT_WAV | SF_FORMAT_PCM_24, say).
std::vector<std::uint8_t> encoded(const audio::SoundClip& clip, int format);

} // namespace soundtest
