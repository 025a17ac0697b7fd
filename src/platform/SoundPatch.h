#pragma once
// The game has no recordings: every sound is described by a few numbers in content/sounds.json
// and synthesised at start-up. These records are that description, one per sound name, grouped
// by database the way the game asks for them ("Effects" / "开始", "BGM" / "Quillfall_BGM").
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace qf {

enum class Waveform { Sine, Triangle, Square, Saw };

// (time in seconds, value): values between two points are interpolated, the last one holds.
struct Breakpoint {
  double t = 0;
  double v = 0;
};

// One short sound effect: an oscillator (or a few stacked partials) under a pitch and a volume
// envelope, with optional noise, optionally stepped through an arpeggio or sounded as a chord.
struct TonePatch {
  Waveform wave = Waveform::Sine;
  double duration = 0.2;  // the clip's exact length, silence included
  double gain = 0.5;      // peak level of the volume envelope, 0 ... 1
  std::vector<Breakpoint> pitch;   // Hz; interpolated in octaves so sweeps sound even
  std::vector<Breakpoint> volume;  // 0 ... 1, times `gain`
  // Extra partials as (frequency ratio, level); the fundamental is always there at level 1.
  std::vector<Breakpoint> partials;
  double noise = 0;            // level of white noise mixed in, 0 ... 1
  double noiseTone = 4000;     // one-pole low-pass on the noise, Hz: lower is darker
  std::vector<Breakpoint> noiseVolume;  // the noise's own envelope; empty follows `volume`
  std::vector<double> arpeggio;  // semitone offsets played one after another ...
  double arpeggioStep = 0.08;    // ... each this long
  std::vector<double> chord;     // semitone offsets sounded together
};

// A voice of the music: an ADSR envelope over an oscillator with optional partials.
struct Instrument {
  Waveform wave = Waveform::Sine;
  std::vector<Breakpoint> partials;
  double attack = 0.01, decay = 0.3, sustain = 0.6, release = 0.3;
  double gain = 0.2;
};

struct Note {
  double beat = 0;    // start, in beats from the loop's start
  int midi = 60;      // 69 is A4 = 440 Hz
  double beats = 1;   // held for, in beats (the release comes after)
};

struct Track {
  Instrument instrument;
  std::vector<Note> notes;
};

// A loop: its length is whole bars, and whatever still rings at the end is folded onto the
// start, so that playing it again and again leaves no seam.
struct MusicScore {
  double tempo = 80;  // beats per minute
  int beatsPerBar = 4;
  int bars = 12;
  double gain = 0.8;  // applied to the whole mix
  std::vector<Track> tracks;

  double Seconds() const { return 60.0 / tempo * beatsPerBar * bars; }
};

using SoundDef = std::variant<TonePatch, MusicScore>;

// database name -> sound name -> its description
using SoundDatabase = std::map<std::string, SoundDef>;
using SoundTable = std::map<std::string, SoundDatabase>;

// The clip's exact length in seconds.
double SoundSeconds(const SoundDef& def);

}  // namespace qf
