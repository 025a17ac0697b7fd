/*
 * Supplies the arithmetic for rendering sound: waveform samples, curve lookups and level control.
 * Nothing is remembered between calls except a sine table, filled on first use and only read
 * afterwards.
 */
#include "platform/SynthOscillator.h"

#include <algorithm>

namespace qf::synth {

namespace {

// A sine by table and interpolation: the music alone takes some tens of millions of sines,
// and the table is indistinguishable by ear (its error is below -100 dB).
constexpr int kTableSize = 4096;
struct SineTable {
  SineTable() {
    for (int i = 0; i <= kTableSize; ++i) v[i] = std::sin(kTwoPi * i / kTableSize);
  }
  // The extra entry gives the last interval a right-hand neighbour, so v[i + 1] stays in range at
  // i = 4095.
  double v[kTableSize + 1];
};

double TableSine(double p) {
  static const SineTable table;
  const double x = p * kTableSize;
  int i = static_cast<int>(x);
  // Rounding can bring p to exactly 1: x is then 4096, i is held at 4095 and f becomes 1, which
  // yields the final entry.
  if (i < 0) i = 0;
  if (i >= kTableSize) i = kTableSize - 1;
  const double f = x - i;
  return table.v[i] + (table.v[i + 1] - table.v[i]) * f;
}

double PolyBlep(double p, double dt) {
  if (dt <= 0) return 0;
  if (p < dt) {
    const double x = p / dt;
    return x + x - x * x - 1.0;
  }
  if (p > 1.0 - dt) {
    const double x = (p - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0;
}
}  // namespace

double Wave(Waveform wave, double p, double dt) {
  switch (wave) {
    case Waveform::Sine:
      return TableSine(p);
    case Waveform::Triangle:
      return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    case Waveform::Square: {
      double v = p < 0.5 ? 1.0 : -1.0;
      v += PolyBlep(p, dt);
      // The falling edge sits at p = 0.5; shifting by half a period moves it to the wrap, and its
      // correction is subtracted because it drops.
      double q = p + 0.5;
      if (q >= 1.0) q -= 1.0;
      v -= PolyBlep(q, dt);
      return v * 0.7;  // a square is louder than a sine of the same peak
    }
    case Waveform::Saw:
      return (2.0 * p - 1.0 - PolyBlep(p, dt)) * 0.8;
  }
  return 0;
}

double Linear(const std::vector<Breakpoint>& curve, double t, double fallback) {
  if (curve.empty()) return fallback;
  if (t <= curve.front().t) return curve.front().v;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const Breakpoint& a = curve[i - 1];
    const Breakpoint& b = curve[i];
    // Needs points in ascending time. Where two later points share a time, the curve steps to the
    // second one's value at that instant.
    if (t < b.t) {
      const double span = b.t - a.t;
      return span > 0 ? a.v + (b.v - a.v) * (t - a.t) / span : b.v;
    }
  }
  return curve.back().v;
}

double Exponential(const std::vector<Breakpoint>& curve, double t, double fallback) {
  if (curve.empty()) return fallback;
  if (t <= curve.front().t) return curve.front().v;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const Breakpoint& a = curve[i - 1];
    const Breakpoint& b = curve[i];
    if (t < b.t) {
      const double span = b.t - a.t;
      if (span <= 0) return b.v;
      const double f = (t - a.t) / span;
      // Equal times give equal ratios: halfway from 220 to 880 is 440, not 550. Both values must
      // be nonzero and of the same sign.
      return a.v * std::pow(b.v / a.v, f);
    }
  }
  return curve.back().v;
}

double PartialWeight(const std::vector<Breakpoint>& partials) {
  double w = 1.0;
  // A negative level still adds to the peak: 0.5 and -0.25 give 1.75.
  for (const Breakpoint& p : partials) w += std::fabs(p.v);
  return w;
}

void Limit(std::vector<float>& pcm, float ceiling) {
  float peak = 0;
  for (float s : pcm) peak = std::max(peak, std::fabs(s));
  if (peak <= ceiling || peak <= 0) return;
  // One factor for the whole clip preserves its dynamics: peak 1.2 under ceiling 0.9 scales
  // everything by 0.75.
  const float k = ceiling / peak;
  for (float& s : pcm) s *= k;
}

}  // namespace qf::synth
