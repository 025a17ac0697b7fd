/*
 * Translates the app's scene name and the settings into fields of a reply the caller owns; a scene
 * name it does not know reads as "game".
 */
#include "cli/DriverShell.h"

#include "data/MasterManager.h"
#include "scenes/GameApp.h"
#include "scenes/StartScene.h"

namespace qf {

void AddShellState(GameApp& app, Json& reply) {
  const std::string name = app.sceneName();
  reply["scene"] = name == kStartSceneName ? "start" : name == kMenuSceneName ? "menu" : "game";
  const Settings* settings = MasterManager::Settings();
  // Without settings the mode reads Classic and the locks are left out.
  reply["mode"] = ModeName(settings ? settings->mode : Mode::Classic);
  if (name == kMenuSceneName && settings)
    reply["locks"] = Json{{"rush", !settings->isRushUnlocked}, {"move", !settings->isMoveUnlocked}};
}

}  // namespace qf
