/*
 * Turns the settings' current mode, or a given one, into a board id; missing settings or inventory
 * give an empty string.
 */
#include "services/LeaderBoard.h"

#include "data/MasterManager.h"

namespace qf {

std::string LeaderBoard::GetLeaderBoardId() {
  const Settings* s = MasterManager::Settings();
  return s ? GetLeaderBoardId(s->mode) : std::string();
}

std::string LeaderBoard::GetLeaderBoardId(Mode mode) {
  const Inventory* inv = MasterManager::Inventory();
  return inv ? inv->LeaderBoardId(static_cast<int>(mode)) : std::string();
}

}  // namespace qf
