#pragma once
// The block, shadow, preview and effect templates of the game scene, and its three themes.
#include <vector>

#include "board/BlockTheme.h"
#include "scenes/look/BlockClips.h"

namespace qf {

class Scene;
class GameObject;

struct BoardTemplates {
  std::vector<BlockTheme> themes;       // Classic, Move, Rush
  std::vector<GameObject*> blocktips;   // previews by length - 1
  GameObject* blockRowStar = nullptr;
  GameObject* boomStar = nullptr;
};

BoardTemplates BuildBoardTemplates(Scene& scene);

}  // namespace qf
