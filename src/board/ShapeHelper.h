#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

// The block materials shared by every block sprite; fading them fades the whole board at once.
class ShapeHelper : public ComponentT<ShapeHelper> {
 public:
  std::vector<Color> shapeMaterials{Color{}};

  void SetTransparent(float duration) { FadeTo({1, 1, 1, 0}, duration); }
  void RecoverColor(float duration) { FadeTo({1, 1, 1, 1}, duration); }

 private:
  void FadeTo(Color to, float duration);
};

}  // namespace qf
