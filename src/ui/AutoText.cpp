/*
 * Writes the label's words plus the suffix into the Text; without a Text or table it changes
 * nothing.
 */
#include "ui/AutoText.h"

#include "data/MasterManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace qf {

void AutoText::UpdateText() {
  Text* text = gameObject().GetComponent<Text>();
  const TextRepo* repo = MasterManager::TextRepo();
  if (!text || !repo) return;
  text->text = repo->GetTextByLabel(label) + suffix;
}

}  // namespace qf
