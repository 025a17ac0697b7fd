#pragma once
#include "engine/Component.h"

namespace qf {

class PowerPool;
class Player;
class GameObject;

// The tap on the full power gauge: thunder, and 2.5 s later the board is cleared.
class ClickDetector : public ComponentT<ClickDetector> {
 public:
  GameObject* effect = nullptr;
  PowerPool* powerPool = nullptr;
  Player* player = nullptr;
  GameObject* clickTurial = nullptr;

 protected:
  void OnPointerDown() override;

 private:
  Routine Thunder();
};

}  // namespace qf
