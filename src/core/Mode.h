#pragma once
// The three ways to play one board. The current mode lives in Settings for the run only.
#include <optional>
#include <string_view>

namespace qf {

enum class Mode { Classic = 0, Rush = 1, Move = 2 };

// "Classic", "Rush", "Move"; "Unknown" for a value outside the enumeration, so a bad value
// shows up in an event name instead of crashing the formatting.
const char* ModeName(Mode mode);
// Exact, case-sensitive names as ModeName writes them.
std::optional<Mode> ModeFromName(std::string_view name);

}  // namespace qf
