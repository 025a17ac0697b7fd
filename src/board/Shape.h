#pragma once
#include "core/ShapeColor.h"
#include "engine/Component.h"

namespace qf {

class SkeletonAnimation;

// Every block carries one: its colour and length (set on the template) and the start of its idle
// animation at a random moment, so that blocks created together do not blink in step.
class Shape : public ComponentT<Shape> {
 public:
  ShapeColor color = ShapeColor::Green;
  int len = 1;
  int randomintspeed = 0;
  bool isAma = false;
  bool isdrop = false;
  int newpositiony = 0;

  int randomNum(int mins, int maxs);
  Routine playAmai(float latertime);

  // The block's skeleton lives on its first child.
  SkeletonAnimation* Animation() const;

 protected:
  void Start() override;
};

}  // namespace qf
