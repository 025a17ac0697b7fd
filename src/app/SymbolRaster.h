#pragma once
// Turns a pictogram into a white picture with alpha, `size` x `size` pixels. The front end
// tints it per draw, so one picture serves every colour; overlapping parts of the design can
// never show through each other, even when the tint is translucent.
#include "app/SdlHandles.h"
#include "engine/DrawList.h"

namespace qf {

// An empty (fully transparent) picture for Symbol::None; null only if SDL cannot allocate.
SurfacePtr RasterizeSymbol(Symbol symbol, int size);

}  // namespace qf
