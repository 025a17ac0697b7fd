/*
 * Stores the chosen language in the settings and rewrites the scene's texts straight away, so the
 * scene need not be loaded again. The setting is written first because the texts read their labels
 * back in the current language. The choice buttons are not told of a change: each compares its own
 * code with the settings on every update and recolours itself.
 */
#include "ui/LanguageApply.h"

#include "data/LanguageCode.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/AutoText.h"
#include "ui/MainMenuManager.h"

namespace qf {

void LanguageApply::SetEnglish() { Apply(kLanguageEnglish); }
void LanguageApply::SetSimplifiedChinese() { Apply(kLanguageChineseSimplified); }
void LanguageApply::SetTraditionalChinese() { Apply(kLanguageChineseTraditional); }

void LanguageApply::Apply(int language) {
  if (Settings* settings = MasterManager::Settings()) {
    settings->language = language;
    settings->UpdateSettings();
  }
  // Runs even when there are no settings, in which case the texts are simply rewritten in whatever
  // language is current.
  if (const Scene* scene = gameObject().scene()) UpdateLanguage(*scene);
}

void LanguageApply::UpdateLanguage(const Scene& scene) {
  for (AutoText* text : scene.FindObjectsOfType<AutoText>(true)) text->UpdateText();
  // Texts the menu puts together from words and numbers are written again as well.
  if (MainMenuManager* menu = scene.FindObjectOfType<MainMenuManager>(true)) menu->UpdateBestScore();
}

bool LanguageChoiceMark::chosen() const {
  const Settings* settings = MasterManager::Settings();
  // Without settings no button counts as chosen, so they all take the outlined look.
  if (!settings) return false;
  const int current = settings->GetLanguage();
  // Chinese without a script is shown in Simplified characters.
  return current == language || (current == kLanguageChinese && language == kLanguageChineseSimplified);
}

void LanguageChoiceMark::Update() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) return;
  const bool on = chosen();
  button->color = on ? chosenFace : otherFace;
  button->outlineColor = on ? chosenOutline : otherOutline;
  button->outlineWidth = on ? 0 : otherOutlineWidth;
  if (caption) caption->color = on ? chosenInk : otherInk;
}

void LanguagePopup::OpenPopup() {
  const Scene* scene = gameObject().scene();
  Popup* popup = scene ? FindPopup(*scene, popup::kLanguage) : nullptr;
  if (!popup) return;
  // Assigned only after a successful lookup, so a failed one leaves the earlier pointer in place.
  _mPopup = popup;
  popup->Show();
}

}  // namespace qf
