#pragma once
// The three switches (music, sound effects, vibration) as both the menu's "Settings" popup and
// the game screen's pause panel show them, and the menu popup's contact and privacy buttons.
#include <string>

#include "engine/Component.h"

namespace qf {

class Toggle;

// The switches' shared effects: each applies its setting and saves the settings.
void ApplyBgmToggle(bool on);
void ApplyAudioEffectsToggle(bool on);
void ApplyVibrationToggle(bool on);
// The three switches set from the settings.
void ShowSettingsOn(Toggle* bgm, Toggle* effects, Toggle* vibration);

class SettingHandler : public ComponentT<SettingHandler> {
 public:
  Toggle* bgmToggle = nullptr;
  Toggle* audioEffectsToggle = nullptr;
  Toggle* vibrationToggle = nullptr;
  std::string privacyUrl;

  void InitSettingUi();
  void OnBgmToggleChanged(bool on) { ApplyBgmToggle(on); }
  void OnAudioEffectsToggleChanged(bool on) { ApplyAudioEffectsToggle(on); }
  void OnVibrationToggleChanged(bool on) { ApplyVibrationToggle(on); }
  void RateUs();
  void ContactUs();
  void OpenPrivacy();

 protected:
  void Start() override { InitSettingUi(); }
};

// Shows the rating popup on the named canvas (where that canvas exists), at once.
void ShowFeedbackOn(const Component& from, const char* canvasName);

}  // namespace qf
