#pragma once
#include <string>
#include <vector>

namespace qf {

class GameObject;

// Templates of one visual theme. block1 ... block4 hold one template per normal colour, in the
// same colour order for every length; flashBlock and the shadow lists are indexed by length - 1.
struct BlockTheme {
  std::string name;
  std::vector<GameObject*> block1, block2, block3, block4;
  std::vector<GameObject*> flashBlock;
  std::vector<GameObject*> greenShadows, yellowShadows, blueShadows, pinkShadows, redShadows, flashShadows;

  const std::vector<GameObject*>& BlocksOfLength(int len) const {
    switch (len) {
      case 1: return block1;
      case 2: return block2;
      case 3: return block3;
      default: return block4;
    }
  }
};

}  // namespace qf
