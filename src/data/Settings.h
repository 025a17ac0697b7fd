#pragma once
// The player's switches, the unlocked modes and the text language, persisted in the preference
// store; the mode being played (memory only); and the saved Classic round as one JSON text.
// Every change of a switch is written at once through UpdateSettings().
#include <string>

#include "data/LanguageCode.h"
#include "core/Mode.h"
#include "engine/Result.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace qf {

class Settings {
 public:
  Settings(PreferenceStore& prefs, const DeviceInfo& device, SoundSink& sound, Mode initialMode);

  bool turnOnBgm = true;
  bool turnOnSoundEffects = true;
  bool turnOnVibration = true;
  bool isRushUnlocked = true;
  bool isMoveUnlocked = true;
  // Until LoadData runs this says "none stored", which is also the right thing to write.
  int language = kLanguageNotStored;
  Mode mode;

  // LoadData() then ApplySettings(): the start-up loader's single call.
  void LoadSettings();
  // The five switches (absent reads as on) and the language.
  void LoadData();
  // Both mixers from the two sound switches; writes every settings key on the way.
  void ApplySettings();
  // Writes the five switches as 1 / 0 and the language; the mode is never written.
  void UpdateSettings();

  void MuteBgm();
  void UnMuteBgm();
  void MuteAudioEffects();
  void UnMuteAudioEffects();

  // The stored language when it is one the game writes; otherwise (nothing stored, or a code
  // the game never writes) the device's if the game has texts for it, else English.
  int GetLanguage() const;

  // The saved Classic round under "classicProgress"; the empty text means none is saved.
  void SaveProgressText(const std::string& text);
  std::string GetProgressText() const;

  template <class T>
  void SaveProgress(const T& record) {
    SaveProgressText(record.ToJsonText());
  }
  // Changes that belong with the round, written in one transaction; with a record, the round
  // is one of them.
  void Write(const PreferenceBatch& batch);
  template <class T>
  void SaveProgress(const T& record, PreferenceBatch& with) {
    with.SetString(ProgressKey(), record.ToJsonText());
    Write(with);
  }
  static const char* ProgressKey();
  // No saved round reads as the record's empty value; a text that does not read back as a
  // record is the record type's error.
  template <class T>
  Result<T> GetProgress() const {
    const std::string text = GetProgressText();
    if (text.empty()) return Result<T>::Ok(T{});
    return T::FromJsonText(text);
  }

 private:
  PreferenceStore& prefs_;
  const DeviceInfo& device_;
  SoundSink& sound_;
  // The mixers the two sound switches drive; each exposes "volume" in decibels.
  const std::string audioMixerBgm_ = kBgmMixer;
  const std::string audioMixerEffects_ = kEffectsMixer;
};

}  // namespace qf
