#pragma once
// Dresses the game scene's world: the backdrop, the board's well, frame and mascot, the blocks,
// previews, drag shadows and guide bar, the row and combo effects, and the power gauge. The
// renderers go on the templates, so every block, shadow and effect cloned later is drawn.
#include "core/Mode.h"
#include "scenes/GameScene.h"

namespace qf {

class Scene;

// Call once, after the scene is built. Anything it cannot find by name is logged as an error
// and left undrawn.
void DecorateBoardLook(GameSceneRefs& refs, Scene& scene, Mode mode);

}  // namespace qf
