/*
 * Renders sound descriptions to mono samples and measures their levels. RenderSound picks the
 * renderer by the kind of description. For an effect, RenderTone sets up its voices once, then
 * works sample by sample: pitch, sum of voices, envelopes, noise; the edge ramps and Limit come
 * last, over the finished clip. The noise seed depends on the clip's length alone, so the same
 * patch and rate repeat the same samples.
 */
#include "platform/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/SynthOscillator.h"

namespace qf {

namespace {

constexpr float kCeiling = 0.9f;
// Every clip starts and ends on a short ramp: a jump from or to silence is heard as a click.
constexpr double kEdgeSeconds = 0.003;

// One oscillator. Its phase counts cycles, not radians, and is carried from sample to sample so
// that a changing pitch causes no jump.
struct Voice {
  double ratio = 1;  // to the patch's pitch
  double level = 1;
  double phase = 0;
};

}  // namespace

std::size_t SampleCount(double seconds, int rate) {
  // The negated test also turns away NaN. As an example, 0.2 s at 44100 gives 8820 samples.
  if (!(seconds > 0) || rate <= 0) return 0;
  return static_cast<std::size_t>(std::llround(seconds * rate));
}

Pcm RenderTone(const TonePatch& patch, int rate) {
  const std::size_t n = SampleCount(patch.duration, rate);
  Pcm out(n, 0.0f);
  if (n == 0) return out;

  // One voice per chord note and partial; the arpeggio moves them all together.
  std::vector<double> chord = patch.chord.empty() ? std::vector<double>{0.0} : patch.chord;
  std::vector<Voice> voices;
  // A chord of two notes with one partial gives four voices: each note's fundamental and its
  // partial.
  for (double c : chord) {
    voices.push_back(Voice{synth::Semitones(c), 1.0, 0});
    for (const Breakpoint& p : patch.partials) voices.push_back(Voice{synth::Semitones(c) * p.t, p.v, 0});
  }
  // Dividing by the chord's size keeps a chord of three from being three times as loud as one
  // note.
  const double norm = 1.0 / (static_cast<double>(chord.size()) * synth::PartialWeight(patch.partials));
  const double defaultVolume = 1.0;
  synth::Noise noise(0x5EED1234u ^ static_cast<std::uint32_t>(n));
  // The share of the way noiseState moves towards each new white value: about 0.43 for 4000 Hz at
  // 44100.
  const double noiseAlpha = 1.0 - std::exp(-synth::kTwoPi * std::max(20.0, patch.noiseTone) / rate);
  // A low-passed noise is quieter than its white source; this brings it back near full level.
  const double noiseMakeUp = std::min(4.0, std::sqrt(0.5 * rate / std::max(20.0, patch.noiseTone)) * 0.8);
  double noiseState = 0;
  const double step = patch.arpeggioStep > 0 ? patch.arpeggioStep : 0.08;

  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    double hz = synth::Exponential(patch.pitch, t, 440.0);
    double articulation = 1.0;
    if (!patch.arpeggio.empty()) {
      // The last offset holds once the list runs out: with three steps of 0.08 s, t = 0.17 and t =
      // 0.5 both pick index 2.
      const std::size_t k = std::min(patch.arpeggio.size() - 1, static_cast<std::size_t>(t / step));
      hz *= synth::Semitones(patch.arpeggio[k]);
      // Each step is struck anew and rings down, so the notes are heard as notes.
      const double since = t - static_cast<double>(k) * step;
      articulation = std::min(1.0, since / 0.004) * std::exp(-since / (step * 2.5));
    }
    double tone = 0;
    for (Voice& v : voices) {
      // Half a cycle per sample is the highest pitch the rate can carry. The cap also means that
      // one subtraction is enough to bring the phase back below 1.
      const double dt = std::min(0.5, hz * v.ratio / rate);
      tone += v.level * synth::Wave(patch.wave, v.phase, dt);
      v.phase += dt;
      if (v.phase >= 1.0) v.phase -= 1.0;
    }
    const double env = synth::Linear(patch.volume, t, defaultVolume);
    double sample = tone * norm * env * articulation;
    if (patch.noise > 0) {
      noiseState += noiseAlpha * (noise.Next() - noiseState);
      const double nenv = patch.noiseVolume.empty() ? env : synth::Linear(patch.noiseVolume, t, 1.0);
      sample += patch.noise * nenv * std::clamp(noiseState * noiseMakeUp, -1.0, 1.0);
    }
    out[i] = static_cast<float>(sample * patch.gain);
  }

  // At most half the clip, so the two ramps never overlap in a very short one. At 44100 each is
  // 132 samples.
  const std::size_t edge = std::min(n / 2, SampleCount(kEdgeSeconds, rate));
  for (std::size_t i = 0; i < edge; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(edge);
    out[i] *= k;
    out[n - 1 - i] *= k;
  }
  synth::Limit(out, kCeiling);
  return out;
}

Pcm RenderSound(const SoundDef& def, int rate) {
  if (const TonePatch* tone = std::get_if<TonePatch>(&def)) return RenderTone(*tone, rate);
  return RenderMusic(std::get<MusicScore>(def), rate);
}

double SoundSeconds(const SoundDef& def) {
  if (const TonePatch* tone = std::get_if<TonePatch>(&def)) return tone->duration;
  return std::get<MusicScore>(def).Seconds();
}

PcmLevels MeasurePcm(const Pcm& pcm) { return MeasurePcm(pcm, 0, pcm.size()); }

PcmLevels MeasurePcm(const Pcm& pcm, std::size_t first, std::size_t count) {
  PcmLevels l;
  // A start past the end, or an empty clip, gives zero levels.
  if (first >= pcm.size()) return l;
  const std::size_t last = std::min(pcm.size(), first + count);
  double sum = 0;
  for (std::size_t i = first; i < last; ++i) {
    const double s = pcm[i];
    sum += s * s;
    l.peak = std::max(l.peak, std::fabs(s));
  }
  l.rms = std::sqrt(sum / static_cast<double>(last - first));
  return l;
}

}  // namespace qf
