#pragma once
// The language choice: the three language buttons store their code and re-label every
// auto-localised text of the scene at once; LanguagePopup opens the choice.
#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class Popup;
class Text;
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

// One button of the language choice: filled while its language is the one the texts are in,
// outlined otherwise, so the list always shows which is chosen (by shape, not colour alone).
class LanguageChoiceMark : public ComponentT<LanguageChoiceMark> {
 public:
  int language = 0;
  Text* caption = nullptr;
  Color chosenFace{}, otherFace{};
  Color chosenOutline{}, otherOutline{};
  float otherOutlineWidth = 5;
  Color chosenInk{}, otherInk{};

  bool chosen() const;

 protected:
  void Update() override;
};

class LanguagePopup : public ComponentT<LanguagePopup> {
 public:
  Popup* _mPopup = nullptr;

  void OpenPopup();
};

}  // namespace qf
