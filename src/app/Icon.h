#pragma once
// The game's launcher icon, drawn by the game's own painter: a small night-blue board with a
// row of the five block colours about to clear, under a falling block.
#include <string>

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/Result.h"

namespace qf {

// The icon's picture for a size x size square.
void BuildIconDrawList(float size, DrawList& out);
Result<bool> WriteIcon(const std::string& file, int size, Log& log);

}  // namespace qf
