/*
 * Keeps the player's switches and language in step across three places: the public fields, the
 * preference store and the two sound mixers. Loading fills the fields from the store, and applying
 * them goes through the mute and unmute methods, each of which sets its mixer, then its field,
 * then writes all the settings keys. The saved round's text has its own key and stays out of that
 * batch.
 */
#include "data/Settings.h"

namespace qf {
namespace {

// Mixer volumes in decibels: 0 leaves the level unchanged, -80 scales the amplitude to 1/10000.
constexpr float kVolumeOn = 0.0f;
constexpr float kVolumeMuted = -80.0f;

constexpr const char* kTurnOnBgm = "turnOnBgm";
constexpr const char* kTurnOnSoundEffects = "turnOnSoundEffects";
constexpr const char* kTurnOnVibration = "turnOnVibration";
constexpr const char* kIsRushUnlocked = "isRushUnlocked";
constexpr const char* kIsMoveUnlocked = "isMoveUnlocked";
constexpr const char* kLanguage = "language";
constexpr const char* kClassicProgress = "classicProgress";

}  // namespace

Settings::Settings(PreferenceStore& prefs, const DeviceInfo& device, SoundSink& sound, Mode initialMode)
    : mode(initialMode), prefs_(prefs), device_(device), sound_(sound) {}

// Loading must come first: applying writes every field back, so the defaults would otherwise
// replace the player's stored choices.
void Settings::LoadSettings() {
  LoadData();
  ApplySettings();
}

void Settings::LoadData() {
  turnOnBgm = prefs_.GetBool(kTurnOnBgm, true);
  turnOnSoundEffects = prefs_.GetBool(kTurnOnSoundEffects, true);
  turnOnVibration = prefs_.GetBool(kTurnOnVibration, true);
  isRushUnlocked = prefs_.GetBool(kIsRushUnlocked, true);
  isMoveUnlocked = prefs_.GetBool(kIsMoveUnlocked, true);
  // Holds the resolved language, so the write in ApplySettings stores the device's answer on a
  // first start and later starts no longer ask the device.
  language = GetLanguage();
}

void Settings::ApplySettings() {
  if (turnOnBgm) {
    UnMuteBgm();
  } else {
    MuteBgm();
  }
  if (turnOnSoundEffects) {
    UnMuteAudioEffects();
  } else {
    MuteAudioEffects();
  }
}

// One batch, so the switches are saved together; on an ordinary start nothing has changed and
// the store writes nothing at all.
void Settings::UpdateSettings() {
  PreferenceBatch batch;
  batch.SetBool(kTurnOnBgm, turnOnBgm);
  batch.SetBool(kTurnOnSoundEffects, turnOnSoundEffects);
  batch.SetBool(kTurnOnVibration, turnOnVibration);
  batch.SetBool(kIsRushUnlocked, isRushUnlocked);
  batch.SetBool(kIsMoveUnlocked, isMoveUnlocked);
  batch.SetInt(kLanguage, language);
  prefs_.Write(batch);
}

void Settings::MuteBgm() {
  sound_.SetMixerVolume(audioMixerBgm_, kVolumeMuted);
  turnOnBgm = false;
  UpdateSettings();
}

void Settings::UnMuteBgm() {
  sound_.SetMixerVolume(audioMixerBgm_, kVolumeOn);
  turnOnBgm = true;
  UpdateSettings();
}

void Settings::MuteAudioEffects() {
  sound_.SetMixerVolume(audioMixerEffects_, kVolumeMuted);
  turnOnSoundEffects = false;
  UpdateSettings();
}

void Settings::UnMuteAudioEffects() {
  sound_.SetMixerVolume(audioMixerEffects_, kVolumeOn);
  turnOnSoundEffects = true;
  UpdateSettings();
}

int Settings::GetLanguage() const {
  // Whatever is stored is the player's: a code the texts do not know shows English, and the
  // device is asked only when nothing is stored.
  const int stored = prefs_.GetInt(kLanguage, kLanguageNotStored);
  if (stored != kLanguageNotStored) return stored;
  // With nothing stored, a device answer of 41 is kept, while 99 becomes 10, English.
  const int system = device_.SystemLanguage();
  switch (system) {
    case kLanguageChinese:
    case kLanguageEnglish:
    case kLanguageChineseSimplified:
    case kLanguageChineseTraditional:
      return system;
    default:
      return kLanguageEnglish;
  }
}

void Settings::SaveProgressText(const std::string& text) { prefs_.SetString(kClassicProgress, text); }

void Settings::Write(const PreferenceBatch& batch) { prefs_.Write(batch); }

const char* Settings::ProgressKey() { return kClassicProgress; }

// An absent key reads as empty text, which GetProgress turns into an empty record instead of
// parsing it.
std::string Settings::GetProgressText() const { return prefs_.GetString(kClassicProgress, ""); }

}  // namespace qf
