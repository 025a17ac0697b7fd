/*
 * Fades the shared materials with one colour tween each, reading and writing the entry by index at
 * every step.
 */
#include "board/ShapeHelper.h"

#include "engine/Engine.h"

namespace qf {

void ShapeHelper::FadeTo(Color to, float duration) {
  for (std::size_t i = 0; i < shapeMaterials.size(); ++i) {
    engine().tweens().Play(tween::ColorTo(
        gameObject(), [this, i] { return shapeMaterials[i]; }, [this, i](Color c) { shapeMaterials[i] = c; }, to,
        duration));
  }
}

}  // namespace qf
