#pragma once
#include "engine/Component.h"

namespace qf {

// The tutorial's hand: it slides from its start towards its end point and jumps back once past
// it, one step every 0.05 s.
class TutorialClick : public ComponentT<TutorialClick> {
 public:
  float startxpoint = 120;
  float endxpoint = -310;
  bool leftmove = true;
  float movepiex = 20;
  bool moveleft = true;
  bool moveright = true;

  void DoMoveX();

 protected:
  void Start() override;
};

}  // namespace qf
