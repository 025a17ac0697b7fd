#pragma once
// The ids of the game service's three boards, one per mode, as configured.
#include <string>

#include "core/Mode.h"

namespace qf {

struct LeaderBoard {
  // The board of the current mode of the settings.
  static std::string GetLeaderBoardId();
  // The board of `mode`; empty for a value outside Classic, Rush and Move.
  static std::string GetLeaderBoardId(Mode mode);
};

}  // namespace qf
