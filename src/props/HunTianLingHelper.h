#pragma once
// HunTianLing's button shows the colour the next use will clear, so the player can plan for it.
#include <vector>

#include "core/ShapeColor.h"
#include "engine/Component.h"
#include "props/PropSprite.h"

namespace qf {

class UiImage;

class HunTianLingHelper : public ComponentT<HunTianLingHelper> {
 public:
  std::vector<PropSprite> _icons;  // Pink, Red, Green, Blue, Yellow
  UiImage* _icon = nullptr;        // the button's picture

  static int GetSpriteIndex(ShapeColor shapeColor);
  PropSprite GetTargetPropSprite(ShapeColor shapeColor) const;
  void UpdateIconColor(ShapeColor shapeColor);
};

}  // namespace qf
