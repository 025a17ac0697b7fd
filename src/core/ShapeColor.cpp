/*
 * Converts colours to and from text through one table, indexed by the enum's integer value.
 */
#include "core/ShapeColor.h"

namespace qf {

namespace {
constexpr const char* kNames[] = {"Green", "Yellow", "Blue", "Pink", "Red", "Flash"};
}

const char* ShapeColorName(ShapeColor c) {
  const int i = static_cast<int>(c);
  // A value outside 0 ... 5 reads as Green.
  return (i >= 0 && i < 6) ? kNames[i] : "Green";
}

std::optional<ShapeColor> ShapeColorFromName(std::string_view name) {
  for (int i = 0; i < 6; ++i)
    if (name == kNames[i]) return static_cast<ShapeColor>(i);
  return std::nullopt;
}

}  // namespace qf
