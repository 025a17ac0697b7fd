#pragma once
#include "core/PowerGauge.h"
#include "engine/Component.h"

namespace qf {

class Player;
class GameObject;

// The power gauge: every combo fills it, every turn without a clear drains it, and a full gauge
// can be tapped to clear the whole board.
class PowerPool : public ComponentT<PowerPool> {
 public:
  int totalPower = 80;
  int power = 0;
  int addPower = 10;
  int subtractPower = 10;
  GameObject* clickTurial = nullptr;
  Player* player = nullptr;
  GameObject* vfx = nullptr;
  int turtial = 0;
  // The progress indicator shows this fraction, 0 ... 1 (more while over-full).
  float progressor = 0.f;

  void AddPower();
  void DecPower();
  void Reset();
  // A resumed round's charge.
  void Restore(int charge);
  bool IsFull() const;

 protected:
  void Start() override;

 private:
  core::PowerGauge Gauge() const;
  void Show();
};

}  // namespace qf
