#include "scenes/GameApp.h"

#include "data/ContentPath.h"
#include "data/SceneContract.h"
#include "engine/ui/NavigationGraph.h"
#include "scenes/TaskService.h"
#include "ui/ClassicUiController.h"

namespace qf {

GameConfig LoadGameConfig(Log& log) {
  auto loaded = GameConfig::Load(ContentPath("config.json"));
  if (loaded.ok()) return loaded.value();
  log.Error("config.json unusable, using built-in values: " + loaded.error());
  return GameConfig::Defaults();
}

GameApp::GameApp(Clock& clock, PreferenceStore& prefs, Platform& platform, Log& log, const GameConfig& config)
    : platform_(platform), prefs_(prefs), taskNum_(config.tasks.taskNum), bgmDatabase_(config.sound.bgmDatabase), engine_(clock, log) {
  SingletonScriptable<MasterManager>::SetLog(&log);
  registry_ = std::make_unique<MasterManager>(prefs, log, platform, config);
  engine_.SetScreenSize(platform.device.ScreenWidth(), platform.device.ScreenHeight());
  auto board = BoardConfig::FromJson(config.board);
  if (board.ok())
    boardConfig_ = board.value();
  else
    log.Error("board settings unusable, using built-in values: " + board.error());
}

GameApp::~GameApp() {
  // The scene goes before the registry its components report to.
  engine_.LoadScene("ended");
  registry_.reset();
  // The log belongs to the front end and may go before the next lookup would use it.
  SingletonScriptable<MasterManager>::SetLog(nullptr);
}

void GameApp::LoadStartup() {
  registry_->settings->LoadSettings();
  registry_->appsflyerManager->Init();
  registry_->textRepo->LoadLanguageTable();
  registry_->inventory->LoadData();
}

void GameApp::EnterGame(Mode mode) {
  registry_->settings->mode = mode;
  game_ = BuildGameScene(engine_, mode, boardConfig_);
  tasks_ = &AddTaskService(*engine_.scene(), prefs_, taskNum_);
  // The music goes straight to the named-sound facility, past the effects' sound manager.
  game_.ui->bgmSink = &platform_.sound;
  game_.ui->bgmDatabase = bgmDatabase_;
  // Leaving the results page and restarting both lead to a new round of the same mode until
  // the main menu exists to go back to.
  if (NavigationGraph* graph = FindNavigationGraph(*engine_.scene(), node::kGameGraph)) {
    auto again = [this, mode] { engine_.RequestScene([this, mode] { EnterGame(mode); }); };
    graph->AddNode("Pause Sound Back", again);
    graph->AddNode("Pause Sound Restart", again);
  }
}

void GameApp::StartRound() { qf::StartRound(game_); }

}  // namespace qf
