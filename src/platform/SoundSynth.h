#pragma once
// Sound descriptions -> PCM. Pure arithmetic, no device and no clock: the desktop, the driver
// and the tests render the very same samples from the same numbers.
#include <cstddef>
#include <vector>

#include "platform/SoundPatch.h"

namespace qf {

// The rate every clip is rendered at and the desktop opens its device with.
inline constexpr int kSoundRate = 44100;

// Mono samples in -1 ... 1.
using Pcm = std::vector<float>;

Pcm RenderTone(const TonePatch& patch, int rate);
// Exactly Seconds() long; notes that ring past the end are folded onto the start.
Pcm RenderMusic(const MusicScore& score, int rate);
Pcm RenderSound(const SoundDef& def, int rate);

// Samples for `seconds` at `rate`, rounded to the nearest whole sample.
std::size_t SampleCount(double seconds, int rate);

struct PcmLevels {
  double rms = 0;
  double peak = 0;
};
// Over the whole clip, or over [first, first + count) clipped to the clip.
PcmLevels MeasurePcm(const Pcm& pcm);
PcmLevels MeasurePcm(const Pcm& pcm, std::size_t first, std::size_t count);

}  // namespace qf
