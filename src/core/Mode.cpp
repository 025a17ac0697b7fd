/*
 * Maps modes to names and back; the reverse search compares with ModeName's own output, so each
 * spelling stands in one place.
 */
#include "core/Mode.h"

namespace qf {

const char* ModeName(Mode mode) {
  switch (mode) {
    case Mode::Classic:
      return "Classic";
    case Mode::Rush:
      return "Rush";
    case Mode::Move:
      return "Move";
  }
  return "Unknown";
}

std::optional<Mode> ModeFromName(std::string_view name) {
  for (const Mode m : {Mode::Classic, Mode::Rush, Mode::Move})
    if (name == ModeName(m)) return m;
  return std::nullopt;
}

}  // namespace qf
