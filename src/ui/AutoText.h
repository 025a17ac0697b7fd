#pragma once
// Gives the Text on its object the text of a label of the language table, once when it comes
// into being and again whenever the language changes (LanguageApply::UpdateLanguage).
#include <string>

#include "engine/Component.h"

namespace qf {

class AutoText : public ComponentT<AutoText> {
 public:
  std::string label;
  // Text appended to the label's text, for the few captions that carry a mark of their own.
  std::string suffix;

  void UpdateText();

 protected:
  void Awake() override { UpdateText(); }
  // A text created before the table was read gets its words as the scene starts.
  void Start() override { UpdateText(); }
};

}  // namespace qf
