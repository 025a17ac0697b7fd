#include "platform/Platform.h"

namespace qf {

const char* HapticKindName(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection:
      return "Selection";
    case HapticKind::Success:
      return "Success";
    case HapticKind::Warning:
      return "Warning";
    case HapticKind::Failure:
      return "Failure";
    case HapticKind::LightImpact:
      return "LightImpact";
    case HapticKind::MediumImpact:
      return "MediumImpact";
    case HapticKind::HeavyImpact:
      return "HeavyImpact";
  }
  // Reached when an integer outside the enumeration was cast to HapticKind.
  return "Unknown";
}

void RecordingSoundSink::Play(const std::string& database, const std::string& sound) {
  played_.emplace_back(database, sound);
  if (next_) next_->Play(database, sound);
}

void RecordingSoundSink::SetMixerVolume(const std::string& mixer, float decibels) {
  // Just the latest volume per mixer is kept, not the sequence of changes.
  volumes_[mixer] = decibels;
  if (next_) next_->SetMixerVolume(mixer, decibels);
}

void RecordingSoundSink::Stop(const std::string& database, const std::string& sound) {
  if (next_) next_->Stop(database, sound);
}

bool RecordingSoundSink::Holds(const std::string& database, const std::string& sound) const {
  // With no sink to ask, a check of sound names passes.
  return next_ ? next_->Holds(database, sound) : true;
}

std::optional<float> RecordingSoundSink::MixerVolume(const std::string& mixer) const {
  const auto it = volumes_.find(mixer);
  // Absence is reported separately because 0 dB is a real setting, full volume.
  if (it == volumes_.end()) return std::nullopt;
  return it->second;
}

void RecordingHaptics::Trigger(HapticKind kind) { events_.emplace_back(HapticKindName(kind)); }
void RecordingHaptics::Vibrate() { events_.emplace_back("Vibrate"); }
void RecordingHaptics::DefaultVibrate() { events_.emplace_back("DefaultVibrate"); }
void RecordingHaptics::Prepare() { events_.emplace_back("Prepare"); }
void RecordingHaptics::Release() { events_.emplace_back("Release"); }

void RecordingAttribution::Start(const std::string& devKey) {
  // StartedWith needs this count above zero, so an empty key does not match before the first
  // Start.
  ++startCount_;
  lastKey_ = devKey;
}

void RecordingAttribution::LogEvent(const std::string& name,
                                    const std::vector<std::pair<std::string, std::string>>& values) {
  events_.push_back(Event{name, values});
}

}  // namespace qf
