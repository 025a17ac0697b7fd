#include "input/MapTrigger.h"

#include "data/MasterManager.h"
#include "engine/Engine.h"
#include "props/PropsManager.h"

namespace qf {

void MapTrigger::Start() {
  if (!_propsManager) _propsManager = engine().FindObjectOfType<PropsManager>();
}

void MapTrigger::OnPointerDown() {
  if (!_propsManager || !_propsManager->isHunTianLingActivated) return;
  // As on a block: nothing is fired over a turn still being resolved or another prop acting.
  if (!_propsManager->BoardTakesProps()) return;
  if (AppsflyerManager* a = MasterManager::AppsflyerManager()) a->LogEvent("Use_Item_2");
  _propsManager->isHunTianLingActivated = false;
  _propsManager->ActHunTianLing();
}

}  // namespace qf
