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

// The music loop rendered a few notes at a time, for a front end with no thread to give it
// (the web page renders between frames): the same samples as RenderMusic, however the steps
// are cut. `score` must outlive this.
class MusicRender {
 public:
  MusicRender(const MusicScore& score, int rate);
  // Adds up to `notes` more notes; true once every note is in.
  bool Step(std::size_t notes);
  // The finished loop, once Step has returned true.
  Pcm Finish();

 private:
  const MusicScore& score_;
  int rate_;
  std::vector<double> mix_;
  std::size_t track_ = 0, note_ = 0;
};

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
