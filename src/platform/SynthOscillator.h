#pragma once
// The building blocks shared by the effect and the music renderers.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/SoundPatch.h"

namespace qf::synth {

inline constexpr double kTwoPi = 6.283185307179586;

// One period of the waveform at phase p in [0, 1). Square and saw get a polynomial correction
// at their jumps (`dt` is the phase step per sample) so high notes do not turn to grit.
double Wave(Waveform wave, double p, double dt);

// The value of a breakpoint curve at time t: linear between points, held past either end;
// `fallback` when the curve is empty.
double Linear(const std::vector<Breakpoint>& curve, double t, double fallback);
// The same between points in the logarithm of the value (for frequencies: even in octaves).
double Exponential(const std::vector<Breakpoint>& curve, double t, double fallback);

// The partials' levels summed with the fundamental's 1, to keep a stacked tone within 1.
double PartialWeight(const std::vector<Breakpoint>& partials);

// White noise from a fixed seed: the same clip every time it is rendered.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_;
};

inline double MidiHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline double Semitones(double s) { return std::pow(2.0, s / 12.0); }

// Scales the clip down when its loudest sample would come too near full scale, so that no
// authored number can make a clip clip.
void Limit(std::vector<float>& pcm, float ceiling);

}  // namespace qf::synth
