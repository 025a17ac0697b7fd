/*
 * Stores the chosen language and refreshes the scene's texts in place, without reloading it. The
 * three setters share Apply, while the static UpdateLanguage can also be called by other screens.
 */
#include "ui/LanguageApply.h"

#include "data/LanguageCode.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/ui/Popup.h"
#include "ui/AutoText.h"

namespace qf {

void LanguageApply::SetEnglish() { Apply(kLanguageEnglish); }
void LanguageApply::SetSimplifiedChinese() { Apply(kLanguageChineseSimplified); }
void LanguageApply::SetTraditionalChinese() { Apply(kLanguageChineseTraditional); }

void LanguageApply::Apply(int language) {
  // The setting changes before the texts are refreshed, because they read their labels in the
  // current language.
  if (Settings* settings = MasterManager::Settings()) {
    settings->language = language;
    settings->UpdateSettings();
  }
  if (const Scene* scene = gameObject().scene()) UpdateLanguage(*scene);
}

void LanguageApply::UpdateLanguage(const Scene& scene) {
  for (AutoText* text : scene.FindObjectsOfType<AutoText>(true)) text->UpdateText();
}

void LanguagePopup::OpenPopup() {
  const Scene* scene = gameObject().scene();
  Popup* popup = scene ? FindPopup(*scene, popup::kLanguage) : nullptr;
  if (!popup) return;
  // Set only when the popup was found, so a failed opening keeps the earlier value.
  _mPopup = popup;
  popup->Show();
}

}  // namespace qf
