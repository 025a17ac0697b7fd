#pragma once
// One run of the game: the service registry and the engine with its current scene. Front ends
// (the desktop window, the headless driver) own the clock, the preference store and the
// platform, and hand them in; ending a GameApp writes nothing, like a killed process.
#include <memory>
#include <optional>
#include <string>

#include "board/BoardConfig.h"
#include "data/GameConfig.h"
#include "data/MasterManager.h"
#include "data/ShellConfig.h"
#include "engine/Engine.h"
#include "scenes/AdvertScene.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"

namespace qf {

class TaskManager;
struct TaskBook;

class GameApp {
 public:
  GameApp(Clock& clock, PreferenceStore& prefs, Platform& platform, Log& log, const GameConfig& config);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // What the start-up scene does before the menu: check the sound table's names, load the
  // settings (and so store them), start the attribution service, read the language table, load
  // the inventory.
  void LoadStartup();
  // Enters the game scene in `mode`. Classic starts its round with the scene's first frame;
  // Rush and Move wait for StartRound (their rule popup's confirmation).
  void EnterGame(Mode mode);
  void StartRound();

  // The app as a player meets it: the start-up scene, which checks the sound table, loads
  // everything and then hands over to the menu; the menu's Play enters the game scene, and
  // leaving a round comes back.
  // With `straightTo`, the loader hands over to a round of that mode instead of the menu.
  void EnterStartup(std::optional<Mode> straightTo = std::nullopt);
  void EnterMenu();
  // What leaving did: whether a round is stored to resume, and whether the board was still
  // moving and had to be run forward first.
  struct LeaveOutcome {
    bool stored = false;
    bool finished = false;
  };
  // The one way out of a round, for every front end: the pause panel's Menu, the window's close
  // in all its forms and the signals that end the process, the page being hidden. Whatever the
  // board is doing (a fall, a clear, the owed row, a hand-off, a prop's flight and effect, the
  // gauge's clear) runs to rest on the game's own clock, frame by frame without drawing, and
  // the round is then stored with what it spent and earned. Bounded by kLeaveSeconds of game
  // time: a board that never comes to rest keeps the last round stored at rest, and one line
  // goes to the log. Call it between frames; outside a round it stores nothing.
  LeaveOutcome Leave();
  static constexpr double kLeaveSeconds = 30.0;
  // The desktop's Escape: in a round it opens the pause panel (or closes it again); elsewhere
  // it closes the popup on top. Returns whether anything changed.
  bool OnEscape();
  // The window lost the player's attention (focus, minimised): a round shows its pause panel,
  // so that when time runs again the player finds the game waiting, not playing on.
  void OnFocusLost();

  const ShellConfig& shellConfig() const { return shell_; }
  // Replaces content/shell.json's settings before the first scene; its dropped links are logged.
  void UseShellConfig(ShellConfig config);
  const MenuSceneRefs& menu() const { return menu_; }
  // Which of the three scenes is up: kStartSceneName, kMenuSceneName or kGameSceneName.
  std::string sceneName() const;

  Engine& engine() { return engine_; }
  // The device this run was given (its links, sounds, haptics), for the parts that speak to it.
  Platform& platform() { return platform_; }
  MasterManager& registry() { return *registry_; }
  const GameSceneRefs& game() const { return game_; }
  const BoardConfig& boardConfig() const { return boardConfig_; }
  TaskManager* tasks() const { return tasks_; }
  const AdvertRefs& adverts() const { return adverts_; }
  // The advert network of the scenes entered from now on; null (the default) gives each game
  // scene the offline house network. It must outlive the app.
  void UseAdvertNetwork(AdvertNetwork* network) { advertNetwork_ = network; }
  // Whether the house network fills its requests and after how long, now and in the scenes
  // entered from now on.
  void SetOfflineAdverts(bool fill, double loadDelaySeconds);
  // The house network's faults, now and in the scenes entered from now on: loaded videos that
  // fail to play, interstitials whose dismissal is never reported.
  void SetOfflineAdvertFaults(bool videosFail, bool reportDismissal);

 private:
  // Leave's run to rest; `keepRound` false stores the round's removal instead (a restart).
  LeaveOutcome FinishRound(bool keepRound);
  void ApplyOfflineAdvertSettings();
  void ReleaseAdverts();
  std::optional<TaskBook> TaskBookToCarry() const;

  Platform& platform_;
  PreferenceStore& prefs_;
  Log& log_;
  int taskNum_;
  ShellConfig shell_;
  MenuSceneRefs menu_;
  std::string effectsDatabase_;
  std::string bgmDatabase_;
  std::unique_ptr<MasterManager> registry_;
  Engine engine_;
  BoardConfig boardConfig_;
  AdvertConfig advertConfig_;
  AdvertNetwork* advertNetwork_ = nullptr;
  bool advertFill_ = true;
  bool advertVideosFail_ = false;
  bool advertReportDismissal_ = true;
  GameSceneRefs game_;
  TaskManager* tasks_ = nullptr;
  AdvertRefs adverts_;
};

// Reads content/config.json; a missing or broken file is logged and the built-in values used.
GameConfig LoadGameConfig(Log& log);
// Reads content/shell.json the same way.
ShellConfig LoadShellConfig(Log& log);

}  // namespace qf
