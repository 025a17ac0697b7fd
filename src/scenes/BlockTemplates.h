#pragma once
// The block, shadow, preview and effect templates of the game scene, and its three themes.
#include <vector>

#include "board/BlockTheme.h"

namespace qf {

class Scene;
class GameObject;

struct BoardTemplates {
  std::vector<BlockTheme> themes;       // Classic, Move, Rush
  std::vector<GameObject*> blocktips;   // previews by length - 1
  GameObject* blockRowStar = nullptr;
  GameObject* boomStar = nullptr;
};

// Clip lengths of a block's skeleton, in seconds.
inline constexpr double kShakeSeconds = 0.4;
inline constexpr double kDropSeconds = 0.25;
inline constexpr double kIdleSeconds = 2.4;
inline constexpr double kLightSeconds = 0.6;

BoardTemplates BuildBoardTemplates(Scene& scene);

}  // namespace qf
