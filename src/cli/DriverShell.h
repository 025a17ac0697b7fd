#pragma once
// The driver's view of the shell: which of the three scenes is up, the mode the settings hold,
// and in the menu the mode locks.
#include "engine/Json.h"

namespace qf {

class GameApp;

// Adds "scene" ("start", "menu" or "game") and "mode"; in the menu also "locks".
void AddShellState(GameApp& app, Json& reply);

}  // namespace qf
