#pragma once
// The language choice: the three language buttons store their code and re-label every
// auto-localised text of the scene at once; LanguagePopup opens the choice.
#include "engine/Component.h"

namespace qf {

class Popup;
class Scene;

class LanguageApply : public ComponentT<LanguageApply> {
 public:
  void SetEnglish();
  void SetSimplifiedChinese();
  void SetTraditionalChinese();

  // Every AutoText of the scene, shown or not, reads its label again in the current language.
  static void UpdateLanguage(const Scene& scene);

 private:
  void Apply(int language);
};

class LanguagePopup : public ComponentT<LanguagePopup> {
 public:
  Popup* _mPopup = nullptr;

  void OpenPopup();
};

}  // namespace qf
