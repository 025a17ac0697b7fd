/*
 * Stops the block's animation at start and plays the still clip after a random delay, doing
 * nothing to a block without a skeleton.
 */
#include "board/Shape.h"

#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"

namespace qf {

SkeletonAnimation* Shape::Animation() const {
  GameObject* first = gameObject().GetChild(0);
  return first ? first->GetComponent<SkeletonAnimation>() : nullptr;
}

int Shape::randomNum(int mins, int maxs) {
  return SeededDraw(randomintspeed, engine().LocalNowTicks(), mins, maxs);
}

Routine Shape::playAmai(float latertime) {
  co_await Wait(latertime);
  if (SkeletonAnimation* a = Animation()) a->Play(clip::kStill);
}

void Shape::Start() {
  if (SkeletonAnimation* a = Animation()) a->Stop();
  // A draw of 37 gives a wait of 0.37 s.
  const float d = static_cast<float>(randomNum(0, 100)) / 100.f;
  StartCoroutine(playAmai(d));
}

}  // namespace qf
