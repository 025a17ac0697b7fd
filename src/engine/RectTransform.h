#pragma once
// An interface rectangle: anchors and pivot in the parent's unit square, the anchored position
// of the pivot relative to the anchors, and the size. Offsets are the corners relative to the
// anchors, kept consistent with position and size.
#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class RectTransform : public ComponentT<RectTransform> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  Vec2 offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
  }
  Vec2 offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
  }
  void SetOffsetMax(Vec2 v) {
    const Vec2 mn = offsetMin();
    sizeDelta = {v.x - mn.x, v.y - mn.y};
    anchoredPosition = {mn.x + sizeDelta.x * pivot.x, mn.y + sizeDelta.y * pivot.y};
  }
  void SetOffsetMin(Vec2 v) {
    const Vec2 mx = offsetMax();
    sizeDelta = {mx.x - v.x, mx.y - v.y};
    anchoredPosition = {v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y};
  }
};

}  // namespace qf
