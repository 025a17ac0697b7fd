#include "board/PowerPool.h"

#include "board/Player.h"
#include "data/MasterManager.h"
#include "engine/Engine.h"

namespace qf {

void PowerPool::Start() {
  if (!player) player = engine().FindObjectOfType<Player>(true);
}

void PowerPool::Show() { progressor = totalPower > 0 ? static_cast<float>(power) / static_cast<float>(totalPower) : 0.f; }

void PowerPool::AddPower() {
  // Not capped on the way up: 75 + 10 is 85, and counts as full.
  if (power < totalPower)
    power += addPower;
  else
    power = totalPower;
  Show();
  if (power >= totalPower) {
    const Inventory* inv = MasterManager::Inventory();
    if (inv && inv->bestScore == 0 && turtial == 0) {
      turtial = 1;
      if (clickTurial) clickTurial->SetActive(true);
    }
  }
  if (vfx) vfx->SetActive(power >= totalPower);
}

void PowerPool::DecPower() {
  if (power >= totalPower) return;  // a full gauge keeps its charge until it is spent
  power -= subtractPower;
  if (power < 0) power = 0;
  Show();
}

void PowerPool::Reset() {
  power = 0;
  Show();
  if (vfx) vfx->SetActive(false);
}

}  // namespace qf
