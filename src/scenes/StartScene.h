#pragma once
// Builds the start-up scene: the Classic night-blue backdrop, the game's name drawn from
// blocks, the stepped spinner and the "Loading" text, driven by StartLoadControler.
#include <functional>

#include "data/ShellConfig.h"

namespace qf {

class Engine;
class StartLoadControler;

inline constexpr const char* kStartSceneName = "start";

// `loadMenu` runs once the loader's wait is over and the inventory is loaded.
StartLoadControler& BuildStartScene(Engine& engine, const ShellConfig& config, std::function<void()> loadMenu);

}  // namespace qf
