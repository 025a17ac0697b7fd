/*
 * Carries switch changes into the shared Settings object and copies its values back onto the
 * switches. The work sits in free functions that SettingHandler's methods merely forward to, so
 * other screens can use it without a handler. With no Settings object they do nothing.
 */
#include "ui/SettingHandler.h"

#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Toggle.h"
#include "ui/CommonUtils.h"

namespace qf {

void ApplyBgmToggle(bool on) {
  Settings* s = MasterManager::Settings();
  if (!s) return;
  if (on)
    s->UnMuteBgm();
  else
    s->MuteBgm();
}

void ApplyAudioEffectsToggle(bool on) {
  Settings* s = MasterManager::Settings();
  if (!s) return;
  if (on)
    s->UnMuteAudioEffects();
  else
    s->MuteAudioEffects();
}

void ApplyVibrationToggle(bool on) {
  Settings* s = MasterManager::Settings();
  if (!s) return;
  // Vibration is a plain field, so UpdateSettings has to be called here, after the new value is in
  // place.
  s->turnOnVibration = on;
  s->UpdateSettings();
}

void ShowSettingsOn(Toggle* bgm, Toggle* effects, Toggle* vibration) {
  const Settings* s = MasterManager::Settings();
  if (!s) return;
  if (bgm) bgm->SetIsOn(s->turnOnBgm);
  if (effects) effects->SetIsOn(s->turnOnSoundEffects);
  if (vibration) vibration->SetIsOn(s->turnOnVibration);
}

// `from` serves only to reach the scene in which the popup and canvas are looked up.
void ShowFeedbackOn(const Component& from, const char* canvasName) {
  const Scene* scene = from.gameObject().scene();
  Popup* popup = scene ? FindPopup(*scene, popup::kFeedback) : nullptr;
  // Without a scene the popup is null as well, so past this check `scene` can be used.
  if (!popup) return;
  // Where the named canvas is missing the popup stays on the canvas it was built on.
  if (GameObject* canvas = scene->Find(canvasName); canvas && popup->gameObject().parent() != canvas)
    popup->gameObject().SetParent(canvas, false);
  popup->Show();
}

void SettingHandler::InitSettingUi() { ShowSettingsOn(bgmToggle, audioEffectsToggle, vibrationToggle); }

void SettingHandler::RateUs() { ShowFeedbackOn(*this, canvas::kMainMenu); }

void SettingHandler::ContactUs() {
  if (CommonUtils* utils = CommonUtils::Find(*this)) utils->Email();
}

void SettingHandler::OpenPrivacy() {
  if (CommonUtils* utils = CommonUtils::Find(*this)) utils->OpenUrl(privacyUrl);
}

}  // namespace qf
