#pragma once
// A prop picture: the game draws its pictures itself, so a "sprite" is a pictogram in a tint
// with the size it is drawn at when shown at its native size.
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace qf {

struct PropSprite {
  Symbol symbol = Symbol::None;
  Color tint{1, 1, 1, 1};
  Vec2 nativeSize{240, 240};
};

}  // namespace qf
