// The music loop: every note is rendered on its own and added into one buffer of exactly the
// loop's length; a note that rings past the end carries on from the start, so the last sample
// of the loop runs into its first as if the piece simply went on.
#include <algorithm>
#include <cmath>

#include "platform/SoundSynth.h"
#include "platform/SynthOscillator.h"

namespace qf {

namespace {

constexpr float kCeiling = 0.85f;

// Held level of the ADSR envelope `t` seconds into a note held for `held` seconds.
double Envelope(const Instrument& in, double t, double held) {
  const double attack = std::max(0.002, in.attack);
  auto holding = [&](double at) {
    if (at < attack) return at / attack;
    const double decay = std::max(0.001, in.decay);
    return in.sustain + (1.0 - in.sustain) * std::exp(-(at - attack) / decay);
  };
  if (t < held) return holding(t);
  const double release = std::max(0.005, in.release);
  const double from = holding(held);
  const double after = t - held;
  return after >= release ? 0.0 : from * (1.0 - after / release);
}

void AddNote(const Instrument& in, const Note& note, double secondsPerBeat, int rate, std::vector<double>& mix) {
  const std::size_t total = mix.size();
  const double held = std::max(0.0, note.beats) * secondsPerBeat;
  const std::size_t length = SampleCount(held + std::max(0.005, in.release), rate);
  const double startSeconds = note.beat * secondsPerBeat;
  const std::size_t start = SampleCount(startSeconds, rate) % total;
  const double hz = synth::MidiHz(note.midi);
  const double norm = in.gain / synth::PartialWeight(in.partials);

  struct Partial {
    double dt, level, phase;
  };
  std::vector<Partial> parts{{hz / rate, 1.0, 0}};
  for (const Breakpoint& p : in.partials) parts.push_back({hz * p.t / rate, p.v, 0});
  // Partials above the half sample rate would fold back as strange low tones.
  parts.erase(std::remove_if(parts.begin(), parts.end(), [](const Partial& p) { return p.dt >= 0.5; }), parts.end());

  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / rate;
    double s = 0;
    for (Partial& p : parts) {
      s += p.level * synth::Wave(in.wave, p.phase, p.dt);
      p.phase += p.dt;
      if (p.phase >= 1.0) p.phase -= 1.0;
    }
    mix[(start + i) % total] += s * norm * Envelope(in, t, held);
  }
}

}  // namespace

MusicRender::MusicRender(const MusicScore& score, int rate)
    : score_(score), rate_(rate), mix_(SampleCount(score.Seconds(), rate), 0.0) {}

bool MusicRender::Step(std::size_t notes) {
  if (mix_.empty()) return true;
  const double secondsPerBeat = 60.0 / score_.tempo;
  for (; track_ < score_.tracks.size(); ++track_, note_ = 0) {
    const Track& track = score_.tracks[track_];
    for (; note_ < track.notes.size(); ++note_) {
      if (notes == 0) return false;
      AddNote(track.instrument, track.notes[note_], secondsPerBeat, rate_, mix_);
      --notes;
    }
  }
  return true;
}

Pcm MusicRender::Finish() {
  Pcm out(mix_.size());
  for (std::size_t i = 0; i < mix_.size(); ++i) out[i] = static_cast<float>(mix_[i] * score_.gain);
  std::vector<double>().swap(mix_);
  synth::Limit(out, kCeiling);
  return out;
}

Pcm RenderMusic(const MusicScore& score, int rate) {
  MusicRender render(score, rate);
  render.Step(static_cast<std::size_t>(-1));
  return render.Finish();
}

}  // namespace qf
