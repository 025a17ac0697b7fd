/*
 * Measures the active children that have a RectTransform along one axis, then walks a cursor from
 * one end of the group to the other, centring each child on its share.
 */
#include "engine/ui/StackLayout.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace qf {

void StackLayout::Arrange() {
  std::vector<RectTransform*> items;
  for (const auto& child : gameObject().children())
    if (child->activeSelf())
      if (auto* rt = child->GetComponent<RectTransform>()) items.push_back(rt);
  // Also keeps the unsigned size() - 1 below from wrapping round.
  if (items.empty()) return;
  float total = spacing * static_cast<float>(items.size() - 1);
  for (const RectTransform* rt : items) total += vertical ? rt->sizeDelta.y : rt->sizeDelta.x;
  // Interface y is up: a column starts at half its height above the middle and goes down.
  float at = vertical ? total / 2 : -total / 2;
  for (RectTransform* rt : items) {
    // With anchors and pivot in the middle, the position is the child's centre measured from the
    // parent's centre. Widths 100 and 60 with spacing 20 start at -90 and land at -40 and 60.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    const float extent = vertical ? rt->sizeDelta.y : rt->sizeDelta.x;
    if (vertical) {
      rt->anchoredPosition = {0, at - extent / 2};
      at -= extent + spacing;
    } else {
      rt->anchoredPosition = {at + extent / 2, 0};
      at += extent + spacing;
    }
  }
}

}  // namespace qf
