#pragma once
// The named-sound facility: sounds are asked for by database and name; the music database's
// sounds loop on the music mixer, every other database's play once on the effects mixer. Each
// mixer's "volume" is in decibels and acts as a gain on what is already playing, so a long
// effect that is playing while the effects are muted is heard again, for its remainder, as
// soon as they are switched back on. Where the samples go is the AudioOutput's business.
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/SoundPatch.h"

namespace qf {

enum class AudioBus { Effects, Music };

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts one sound of the table on its bus; the music replaces whatever music was playing.
  virtual void Start(AudioBus bus, const std::string& database, const std::string& sound) = 0;
  virtual void StopMusic() = 0;
  // A linear gain, 0 (silent) ... 1 (as authored), applied at once to what is playing.
  virtual void SetGain(AudioBus bus, float gain) = 0;
};

// For runs without a device: the facility's bookkeeping happens and nothing is heard.
class SilentAudioOutput final : public AudioOutput {
 public:
  void Start(AudioBus, const std::string&, const std::string&) override {}
  void StopMusic() override {}
  void SetGain(AudioBus, float) override {}
};

// -80 dB and below is silence; above 0 dB is held at 0 dB, since louder than authored can
// only clip.
float DecibelsToGain(float decibels);

class NamedSounds final : public SoundSink {
 public:
  // `table` and `output` must outlive this; `musicDatabase` names the database that loops.
  NamedSounds(const SoundTable& table, std::string musicDatabase, AudioOutput& output, Log& log);

  // A name the table lacks plays nothing and logs one error line, the first time it is asked for.
  void Play(const std::string& database, const std::string& sound) override;
  void SetMixerVolume(const std::string& mixer, float decibels) override;
  void Stop(const std::string& database, const std::string& sound) override;
  bool Holds(const std::string& database, const std::string& sound) const override;

  void StopMusic();
  bool musicPlaying() const { return !music_.empty(); }
  const std::string& music() const { return music_; }
  // The mixer's volume in decibels; empty when it was never set.
  std::optional<float> MixerVolume(const std::string& mixer) const;

 private:
  const SoundTable& table_;
  std::string musicDatabase_;
  AudioOutput& output_;
  Log& log_;
  std::string music_;  // the looping sound, empty when none
  std::optional<float> effectsDb_, musicDb_;
  std::set<std::pair<std::string, std::string>> reported_;
};

}  // namespace qf
