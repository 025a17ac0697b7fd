#pragma once
// What the board asks of the prop effects' pictures: fire on a block that FengHuoLun takes,
// lightning from a Flash block to each block it takes, and where the HunTianLing icon stands.
// The prop animations implement it; they live above the board, so the board holds only this.
#include "engine/Math.h"

namespace qf {

class GameObject;

class PropVisuals {
 public:
  virtual ~PropVisuals() = default;

  virtual void AddFire(GameObject* parentBlock, int shapeLen) = 0;
  // The bolts of `flashBlock`'s own effect component, aimed at `target`.
  virtual void FlashToDirection(GameObject* flashBlock, GameObject* target) = 0;
  // The world point the blocks taken by HunTianLing fly to.
  virtual Vec3 HunTianLingPos() const = 0;
};

}  // namespace qf
