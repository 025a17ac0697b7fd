/*
 * Turns the JSON sound table into SoundDef records, checking each value before it is used.
 * ParseSoundTable walks databases and sounds and gives each sound its own error string; ReadTone
 * or ReadMusic then fills a record through a Reader that writes to that string. An empty string at
 * the end means the sound is accepted; otherwise the text goes to the log and the half-filled
 * record is dropped. Members that are left out keep the defaults of the record, except the few
 * that are required.
 */
#include "platform/SoundTableLoader.h"

#include <cmath>
#include <initializer_list>

#include <fmt/format.h>

#include "engine/Json.h"
#include "platform/WholeFile.h"

namespace qf {

namespace {

// Reads the members of one object, keeping the first complaint; later reads of a failed
// reader do nothing, so a sound is checked in one straight pass.
class Reader {
 public:
  // Both references are kept, so the object and the string must outlive the reader. Several
  // readers may share one string: a complaint from one then silences the others.
  Reader(const Json& obj, std::string& error) : obj_(obj), error_(error) {}

  bool Has(const char* name) const { return obj_.contains(name); }

  // An unknown member fails the sound, so a misspelt name is reported instead of quietly leaving
  // the default in place.
  void Only(std::initializer_list<const char*> known) {
    for (auto it = obj_.begin(); it != obj_.end() && error_.empty(); ++it) {
      bool found = false;
      for (const char* k : known) found = found || it.key() == k;
      if (!found) Fail(fmt::format("unknown member '{}'", it.key()));
    }
  }

  // A missing member is no error and leaves `out` at its default. Both bounds are allowed values,
  // and `out` is untouched on failure.
  void Number(const char* name, double& out, double lo, double hi) {
    if (!error_.empty() || !obj_.contains(name)) return;
    const Json& v = obj_[name];
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
      Fail(fmt::format("'{}' must be a number from {} to {}", name, lo, hi));
      return;
    }
    out = v.get<double>();
  }

  void Integer(const char* name, int& out, int lo, int hi) {
    if (!error_.empty() || !obj_.contains(name)) return;
    const Json& v = obj_[name];
    // A value written as 4.0 is refused, since it is not stored as an integer. The range is
    // checked as long long, before the value is narrowed to int.
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi) {
      Fail(fmt::format("'{}' must be a whole number from {} to {}", name, lo, hi));
      return;
    }
    out = v.get<int>();
  }

  void Wave(const char* name, Waveform& out) {
    if (!error_.empty() || !obj_.contains(name)) return;
    const Json& v = obj_[name];
    // Anything but a string becomes empty text, which matches no name and so ends in the same
    // complaint.
    const std::string s = v.is_string() ? v.get<std::string>() : "";
    if (s == "sine")
      out = Waveform::Sine;
    else if (s == "triangle")
      out = Waveform::Triangle;
    else if (s == "square")
      out = Waveform::Square;
    else if (s == "saw")
      out = Waveform::Saw;
    else
      Fail(fmt::format("'{}' must be \"sine\", \"triangle\", \"square\" or \"saw\"", name));
  }

  // [[t, v], ...] with t from 0 up, never going back, and v within [lo, hi].
  void Curve(const char* name, std::vector<Breakpoint>& out, double lo, double hi, bool timesRise = true) {
    // Equal neighbouring times pass, which allows a sudden step: [[0, 1], [0.1, 1], [0.1, 0]]. An
    // empty list is refused; to have no curve, leave the member out. A failure midway leaves `out`
    // partly filled, which does no harm because the caller drops the whole sound.
    if (!error_.empty() || !obj_.contains(name)) return;
    const Json& v = obj_[name];
    const std::string shape = fmt::format("'{}' must be a list of [time, value] pairs, values from {} to {}", name, lo, hi);
    if (!v.is_array() || v.empty()) return Fail(shape);
    out.clear();
    for (const Json& p : v) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return Fail(shape);
      const double t = p[0].get<double>(), x = p[1].get<double>();
      if (!std::isfinite(t) || !std::isfinite(x) || t < 0 || x < lo || x > hi) return Fail(shape);
      if (timesRise && !out.empty() && t < out.back().t) return Fail(fmt::format("the times of '{}' go backwards", name));
      out.push_back({t, x});
    }
  }

  void Offsets(const char* name, std::vector<double>& out) {
    if (!error_.empty() || !obj_.contains(name)) return;
    const Json& v = obj_[name];
    const std::string shape = fmt::format("'{}' must be a list of semitone offsets from -48 to 48", name);
    // The list must hold 1 to 64 offsets. They need not be whole numbers, so 0.5 is a valid
    // quarter-tone shift.
    if (!v.is_array() || v.empty() || v.size() > 64) return Fail(shape);
    out.clear();
    for (const Json& s : v) {
      if (!s.is_number() || !std::isfinite(s.get<double>()) || std::fabs(s.get<double>()) > 48) return Fail(shape);
      out.push_back(s.get<double>());
    }
  }

  const Json& obj() const { return obj_; }
  // The first complaint wins; later ones are ignored, so the log names the earliest problem found.
  void Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
  }
  bool ok() const { return error_.empty(); }

 private:
  const Json& obj_;
  std::string& error_;
};

constexpr double kLongestEffect = 10.0;
constexpr double kLongestLoop = 300.0;
constexpr double kHighestPitch = 20000.0;

void ReadTone(Reader& r, TonePatch& p) {
  r.Only({"wave", "duration", "gain", "pitch", "volume", "partials", "noise", "noiseTone", "noiseVolume", "arpeggio",
          "arpeggioStep", "chord"});
  // Number accepts a missing member, so the one that an effect must have is checked here.
  if (!r.Has("duration")) r.Fail("'duration' is missing");
  r.Wave("wave", p.wave);
  r.Number("duration", p.duration, 0.01, kLongestEffect);
  r.Number("gain", p.gain, 0, 1);
  r.Curve("pitch", p.pitch, 20, kHighestPitch);
  r.Curve("volume", p.volume, 0, 1);
  // Partials reuse the [time, value] pair as [frequency ratio, level]. Ratios have no order, so
  // the check for rising times is switched off.
  r.Curve("partials", p.partials, 0, 1, false);
  r.Number("noise", p.noise, 0, 1);
  r.Number("noiseTone", p.noiseTone, 20, kHighestPitch);
  r.Curve("noiseVolume", p.noiseVolume, 0, 1);
  r.Offsets("arpeggio", p.arpeggio);
  r.Number("arpeggioStep", p.arpeggioStep, 0.01, 2);
  r.Offsets("chord", p.chord);
  // Curve only ensures that the first number is not negative; a ratio of 0 or above 32 is caught
  // here.
  for (const Breakpoint& q : p.partials)
    if (q.t <= 0 || q.t > 32) r.Fail("each partial is [frequency ratio above 0 up to 32, level]");
}

void ReadInstrument(const Json& j, Instrument& in, std::string& error) {
  // Checked before the Reader is built, because its methods look members up by name and need an
  // object.
  if (!j.is_object()) {
    error = "'instrument' must be an object";
    return;
  }
  Reader r(j, error);
  r.Only({"wave", "partials", "attack", "decay", "sustain", "release", "gain"});
  r.Wave("wave", in.wave);
  r.Curve("partials", in.partials, 0, 1, false);
  r.Number("attack", in.attack, 0, 10);
  r.Number("decay", in.decay, 0, 30);
  r.Number("sustain", in.sustain, 0, 1);
  r.Number("release", in.release, 0, 10);
  r.Number("gain", in.gain, 0, 1);
  for (const Breakpoint& q : in.partials)
    if (q.t <= 0 || q.t > 32) r.Fail("each partial is [frequency ratio above 0 up to 32, level]");
}

// `error` must be the string that `outer` reports to: the inner reader and ReadInstrument write to
// it as well, and the caller looks only there.
void ReadMusic(Reader& outer, MusicScore& m, std::string& error) {
  // A loop's settings all belong inside "music"; any member beside it fails the sound.
  outer.Only({"music"});
  // The caller has already seen that "music" exists, which this lookup relies on.
  const Json& j = outer.obj()["music"];
  if (!j.is_object()) return outer.Fail("'music' must be an object");
  Reader r(j, error);
  r.Only({"tempo", "beatsPerBar", "bars", "gain", "tracks"});
  r.Number("tempo", m.tempo, 20, 300);
  r.Integer("beatsPerBar", m.beatsPerBar, 1, 16);
  r.Integer("bars", m.bars, 1, 512);
  r.Number("gain", m.gain, 0, 1);
  if (!r.ok()) return;
  // Values that pass one by one can still be too long together: tempo 20 with 16 beats and 512
  // bars would last 24576 seconds. This keeps the rendered clip to a bounded size.
  if (m.Seconds() > kLongestLoop) return r.Fail(fmt::format("the loop may last at most {} seconds", kLongestLoop));
  if (!j.contains("tracks") || !j["tracks"].is_array() || j["tracks"].empty())
    return r.Fail("'tracks' must be a list of tracks");
  // The loop's length in beats, the limit for every note: 4 beats in 12 bars give 48, so a note
  // may start at 47.5 but not at 48. It may ring past the end, as only its start and its own
  // length are limited.
  const double beats = static_cast<double>(m.beatsPerBar) * m.bars;
  for (const Json& t : j["tracks"]) {
    // The size test refuses extra members, since the two required ones are already known to be
    // there.
    if (!t.is_object() || !t.contains("instrument") || !t.contains("notes") || !t["notes"].is_array() || t.size() != 2)
      return r.Fail("each track is {\"instrument\": {...}, \"notes\": [[beat, midi note, beats], ...]}");
    Track track;
    ReadInstrument(t["instrument"], track.instrument, error);
    if (!error.empty()) return;
    for (const Json& n : t["notes"]) {
      const bool shaped = n.is_array() && n.size() == 3 && n[0].is_number() && n[1].is_number_integer() &&
                          n[2].is_number();
      // `shaped` comes first so that no value is read as a number before its type is known.
      if (!shaped || !(n[0].get<double>() >= 0 && n[0].get<double>() < beats) || n[1].get<long long>() < 0 ||
          n[1].get<long long>() > 127 || !(n[2].get<double>() > 0 && n[2].get<double>() <= beats))
        return r.Fail("each note is [beat within the loop, midi note 0 to 127, beats held above 0]");
      track.notes.push_back(Note{n[0].get<double>(), n[1].get<int>(), n[2].get<double>()});
    }
    m.tracks.push_back(std::move(track));
  }
}

}  // namespace

SoundTable ParseSoundTable(std::string_view text, const std::string& source, Log& log) {
  SoundTable table;
  auto parsed = ParseJson(text);
  if (!parsed.ok()) {
    log.Error(fmt::format("{}: not JSON ({}); no sounds are loaded", source, parsed.error()));
    return table;
  }
  const Json& root = parsed.value();
  if (!root.is_object()) {
    log.Error(fmt::format("{}: must be an object of sound databases; no sounds are loaded", source));
    return table;
  }
  for (auto db = root.begin(); db != root.end(); ++db) {
    if (!db.value().is_object()) {
      log.Error(fmt::format("{}: database '{}' must be an object of sounds; it is skipped", source, db.key()));
      continue;
    }
    // Creates the database at once, so it is in the table even when every sound in it is skipped.
    SoundDatabase& into = table[db.key()];
    for (auto s = db.value().begin(); s != db.value().end(); ++s) {
      // Fresh for each sound, so one bad sound does not stop those after it.
      std::string error;
      if (!s.value().is_object()) error = "must be an object of parameters";
      Reader r(s.value(), error);
      SoundDef def;
      if (error.empty()) {
        // The presence of "music" alone decides the kind; its content is checked in ReadMusic.
        if (s.value().contains("music")) {
          MusicScore m;
          ReadMusic(r, m, error);
          def = std::move(m);
        } else {
          TonePatch p;
          ReadTone(r, p);
          def = std::move(p);
        }
      }
      if (!error.empty()) {
        log.Error(fmt::format("{}: sound '{}' of '{}': {}; it is skipped", source, s.key(), db.key(), error));
        continue;
      }
      into.emplace(s.key(), std::move(def));
    }
  }
  return table;
}

// The path doubles as the source name in the log lines.
SoundTable LoadSoundTable(const std::string& path, Log& log) {
  auto text = ReadWholeFile(path);
  if (!text.ok()) {
    log.Error(fmt::format("{}: cannot be read; no sounds are loaded", path));
    return {};
  }
  return ParseSoundTable(text.value(), path, log);
}

}  // namespace qf
