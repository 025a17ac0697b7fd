#pragma once
// Lays out the active children of its element one after the other, in a row or a column,
// centred as a group and spaced evenly. Elements made from templates at run time (task buttons,
// reward icons, progress rows) find their places through it instead of fixed positions.
#include "engine/Component.h"

namespace qf {

class StackLayout : public ComponentT<StackLayout> {
 public:
  bool vertical = false;  // a column from the top down, else a row from the left
  float spacing = 20;     // canvas units between two neighbours

  // Places the children now; it also runs every frame.
  void Arrange();

 protected:
  void Update() override { Arrange(); }
};

}  // namespace qf
