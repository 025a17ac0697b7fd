/*
 * Requests by database and name are checked against the sound table, then sent to the effects or
 * music bus of the output. The name of the current music is kept here, which lets a repeated
 * request be ignored and a stop for some other sound do nothing. Mixer volumes take a separate
 * path: the decibels are stored as given and a linear gain goes to the output.
 */
#include "platform/NamedSounds.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace qf {

namespace {
constexpr float kSilentDecibels = -80.0f;
}

float DecibelsToGain(float decibels) {
  if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN is silence too
  // 20 dB is a factor of ten in amplitude, so -20 gives 0.1; +6 is held at 0 and gives 1.
  return std::pow(10.0f, std::min(decibels, 0.0f) / 20.0f);
}

NamedSounds::NamedSounds(const SoundTable& table, std::string musicDatabase, AudioOutput& output, Log& log)
    : table_(table), musicDatabase_(std::move(musicDatabase)), output_(output), log_(log) {}

bool NamedSounds::Holds(const std::string& database, const std::string& sound) const {
  const auto db = table_.find(database);
  return db != table_.end() && db->second.count(sound) != 0;
}

void NamedSounds::Play(const std::string& database, const std::string& sound) {
  if (!Holds(database, sound)) {
    // The insertion succeeds just once per pair, which keeps a sound missing from the table from
    // filling the log.
    if (reported_.emplace(database, sound).second)
      log_.Error(fmt::format("sound '{}' is not in the sound database '{}'; nothing is played", sound, database));
    return;
  }
  if (database != musicDatabase_) {
    output_.Start(AudioBus::Effects, database, sound);
    return;
  }
  // Asking again for the music that is playing (a new round on the same screen) lets it go on
  // rather than start over.
  if (music_ == sound) return;
  music_ = sound;
  output_.Start(AudioBus::Music, database, sound);
}

void NamedSounds::Stop(const std::string& database, const std::string& sound) {
  if (database == musicDatabase_ && sound == music_) StopMusic();
}

void NamedSounds::StopMusic() {
  if (music_.empty()) return;
  music_.clear();
  output_.StopMusic();
}

void NamedSounds::SetMixerVolume(const std::string& mixer, float decibels) {
  if (mixer == kEffectsMixer) {
    // The unclamped value is kept, so MixerVolume returns +6 after a request for +6 although the
    // gain is 1.
    effectsDb_ = decibels;
    output_.SetGain(AudioBus::Effects, DecibelsToGain(decibels));
  } else if (mixer == kBgmMixer) {
    musicDb_ = decibels;
    output_.SetGain(AudioBus::Music, DecibelsToGain(decibels));
  } else {
    log_.Error(fmt::format("there is no audio mixer '{}'", mixer));
  }
}

std::optional<float> NamedSounds::MixerVolume(const std::string& mixer) const {
  if (mixer == kEffectsMixer) return effectsDb_;
  if (mixer == kBgmMixer) return musicDb_;
  return std::nullopt;
}

}  // namespace qf
