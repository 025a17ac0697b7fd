#pragma once
// A box of whole output pixels, the unit everything the painter draws is cut to.

namespace qf {

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

}  // namespace qf
