#pragma once
#include <cmath>

namespace qf::core {

// Positions become columns and rows by rounding halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4), under the default floating-point rounding mode, exactly as the board does it.
inline int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace qf::core
