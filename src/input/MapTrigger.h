#pragma once
// The board area behind the blocks: a press that misses every block fires an armed HunTianLing,
// which needs no block to aim at.
#include "engine/Component.h"

namespace qf {

class PropsManager;

class MapTrigger : public ComponentT<MapTrigger> {
 public:
  PropsManager* _propsManager = nullptr;

 protected:
  void Start() override;
  void OnPointerDown() override;
};

}  // namespace qf
