#pragma once
// Builds the game screen's interface on the scene's canvas: the top band (pause, score with its
// multiplier badge, best score, level and progress, diamonds, the Rush timer or the Move
// counter), the three prop buttons at the bottom, the notices (level up, new record, combo) and
// the screen's navigation graph, and wires them into the ClassicUiController.
#include "core/Mode.h"
#include "scenes/GameScene.h"

namespace qf {

class Scene;

// Call once, after the scene is built.
void BuildHud(const GameSceneRefs& refs, Scene& scene, Mode mode);

}  // namespace qf
