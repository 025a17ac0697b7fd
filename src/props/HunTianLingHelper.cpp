/*
 * Turns a shape colour into a slot of the icon list and copies that slot's symbol and tint onto
 * the button's picture.
 */
#include "props/HunTianLingHelper.h"

#include "engine/ui/UiImage.h"

namespace qf {

int HunTianLingHelper::GetSpriteIndex(ShapeColor shapeColor) {
  switch (shapeColor) {
    case ShapeColor::Pink: return 0;
    case ShapeColor::Red: return 1;
    case ShapeColor::Green: return 2;
    case ShapeColor::Blue: return 3;
    case ShapeColor::Yellow: return 4;
    default: return 0;
  }
}

PropSprite HunTianLingHelper::GetTargetPropSprite(ShapeColor shapeColor) const {
  const auto i = static_cast<std::size_t>(GetSpriteIndex(shapeColor));
  // A list too short for the slot gives a default PropSprite, with Symbol::None, instead of a read
  // past its end.
  return i < _icons.size() ? _icons[i] : PropSprite{};
}

void HunTianLingHelper::UpdateIconColor(ShapeColor shapeColor) {
  if (!_icon) return;
  const PropSprite s = GetTargetPropSprite(shapeColor);
  _icon->symbol = s.symbol;
  _icon->symbolColor = s.tint;
}

}  // namespace qf
