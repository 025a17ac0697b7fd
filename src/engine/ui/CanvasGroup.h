#pragma once
// Fades a whole interface subtree at once: every interface renderer under it multiplies its
// colours by the product of the group alphas above it. Popups fade their card this way.
#include "engine/Component.h"

namespace qf {

class CanvasGroup : public ComponentT<CanvasGroup> {
 public:
  float alpha = 1.f;
};

}  // namespace qf
