#pragma once
// The pictograms, drawn from plain shapes in a 100 x 100 design square (y down) and scaled to
// the pixel size asked for, so they stay crisp from a 30 px block mark to a 120 px prop button.
// Each picture is a list of parts painted in order: fills add, cuts carve details back out.
#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace qf {

struct SymbolPart {
  bool cut = false;
  std::vector<Vec2> outline;  // pixels, a simple closed contour
  std::vector<Vec2> hole;     // when set: the part is the band between outline and hole
};

// The parts of `symbol` for a square of `size` pixels; None has no parts.
std::vector<SymbolPart> SymbolArt(Symbol symbol, float size);

// Every Symbol but None, for tests and the gallery.
std::vector<Symbol> AllSymbols();

}  // namespace qf
