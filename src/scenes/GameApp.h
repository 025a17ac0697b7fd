#pragma once
// One run of the game: the service registry and the engine with its current scene. Front ends
// (the desktop window, the headless driver) own the clock, the preference store and the
// platform, and hand them in; ending a GameApp writes nothing, like a killed process.
#include <memory>

#include "board/BoardConfig.h"
#include "data/GameConfig.h"
#include "data/MasterManager.h"
#include "engine/Engine.h"
#include "scenes/GameScene.h"

namespace qf {

class TaskManager;

class GameApp {
 public:
  GameApp(Clock& clock, PreferenceStore& prefs, Platform& platform, Log& log, const GameConfig& config);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // What the start-up scene does before the menu: load the settings (and so store them), start
  // the attribution service, read the language table, load the inventory.
  void LoadStartup();
  // Enters the game scene in `mode`. Classic starts its round with the scene's first frame;
  // Rush and Move wait for StartRound (their rule popup's confirmation).
  void EnterGame(Mode mode);
  void StartRound();

  Engine& engine() { return engine_; }
  // The device this run was given (its links, sounds, haptics), for the parts that speak to it.
  Platform& platform() { return platform_; }
  MasterManager& registry() { return *registry_; }
  const GameSceneRefs& game() const { return game_; }
  const BoardConfig& boardConfig() const { return boardConfig_; }
  TaskManager* tasks() const { return tasks_; }

 private:
  Platform& platform_;
  PreferenceStore& prefs_;
  int taskNum_;
  std::string bgmDatabase_;
  std::unique_ptr<MasterManager> registry_;
  Engine engine_;
  BoardConfig boardConfig_;
  GameSceneRefs game_;
  TaskManager* tasks_ = nullptr;
};

// Reads content/config.json; a missing or broken file is logged and the built-in values used.
GameConfig LoadGameConfig(Log& log);

}  // namespace qf
