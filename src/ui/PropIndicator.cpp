#include "ui/PropIndicator.h"

#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace qf {

void PropIndicator::OnEnable() {
  GameObject& self = gameObject();
  if (GameObject* n = self.FindChild("Num")) numText = n->GetComponent<Text>();
  plus = self.FindChild("Plus");
  lockMask = self.FindChild("Lock");
}

void PropIndicator::Lock() {
  if (lockMask) lockMask->SetActive(true);
  // The lock's badge tells the level that opens the prop; no count shows under it.
  if (numText) numText->gameObject().SetActive(false);
  if (plus) plus->SetActive(false);
}

void PropIndicator::UpdateIndicator(int num) {
  if (lockMask) lockMask->SetActive(false);
  // A count below zero can only come from a damaged store; it reads as empty, not as "-3".
  if (num <= 0) {
    if (plus) plus->SetActive(true);
    if (numText) numText->gameObject().SetActive(false);
    return;
  }
  if (plus) plus->SetActive(false);
  if (numText) {
    numText->gameObject().SetActive(true);
    numText->text = std::to_string(num);
  }
}

void PropIndicator::Unlock() {
  if (MySoundManager* s = MasterManager::MySoundManager()) s->PlaySound(sound::kUnlock);
  for (GameObject* vfx : {boomVFX, centerVFX}) {
    if (!vfx) continue;
    // Only the clone made under this button is destroyed, after 3 seconds; the template stays, so
    // the effect can be made again.
    GameObject* made = engine().Instantiate(*vfx, &gameObject());
    engine().Destroy(made, kPropUnlockVfxSeconds);
  }
}

}  // namespace qf
