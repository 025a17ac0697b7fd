#include "scenes/GameApp.h"

#include "data/ContentPath.h"
#include "data/SceneContract.h"
#include "board/Player.h"
#include "data/SoundCheck.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/Popup.h"
#include "scenes/GameShell.h"
#include "scenes/StartScene.h"
#include "scenes/TaskService.h"
#include "services/OfflineAdvertNetwork.h"
#include "ui/ClassicUiController.h"

namespace qf {

GameConfig LoadGameConfig(Log& log) {
  auto loaded = GameConfig::Load(ContentPath("config.json"));
  if (loaded.ok()) return loaded.value();
  log.Error("config.json unusable, using built-in values: " + loaded.error());
  return GameConfig::Defaults();
}

ShellConfig LoadShellConfig(Log& log) {
  auto loaded = ShellConfig::Load(ContentPath("shell.json"));
  if (loaded.ok()) return loaded.value();
  log.Error("shell.json unusable, using built-in values: " + loaded.error());
  return ShellConfig::Defaults();
}

GameApp::GameApp(Clock& clock, PreferenceStore& prefs, Platform& platform, Log& log, const GameConfig& config)
    : platform_(platform),
      prefs_(prefs),
      log_(log),
      taskNum_(config.tasks.taskNum),
      shell_(LoadShellConfig(log)),
      effectsDatabase_(config.sound.databaseName),
      bgmDatabase_(config.sound.bgmDatabase),
      engine_(clock, log) {
  SingletonScriptable<MasterManager>::SetLog(&log);
  registry_ = std::make_unique<MasterManager>(prefs, log, platform, config);
  engine_.SetScreenSize(platform.device.ScreenWidth(), platform.device.ScreenHeight());
  auto board = BoardConfig::FromJson(config.board);
  if (board.ok())
    boardConfig_ = board.value();
  else
    log.Error("board settings unusable, using built-in values: " + board.error());
  std::vector<std::string> problems;
  advertConfig_ = AdvertConfig::FromJson(config.advert, &problems);
  for (const std::string& p : problems) log.Error("config: " + p + ", using its built-in value");
}

GameApp::~GameApp() {
  // The music belongs to the game screen and ends with it.
  platform_.sound.Stop(bgmDatabase_, sound::kBgm);
  // The scene goes before the registry its components report to.
  engine_.LoadScene("ended");
  registry_.reset();
  // The log belongs to the front end and may go before the next lookup would use it.
  SingletonScriptable<MasterManager>::SetLog(nullptr);
}

void GameApp::LoadStartup() {
  CheckSoundNames(platform_.sound, effectsDatabase_, bgmDatabase_, log_);
  registry_->settings->LoadSettings();
  registry_->appsflyerManager->Init();
  registry_->textRepo->LoadLanguageTable();
  registry_->inventory->LoadData();
}

void GameApp::EnterGame(Mode mode) {
  // A new game screen starts its own music a second after it comes up.
  platform_.sound.Stop(bgmDatabase_, sound::kBgm);
  registry_->settings->mode = mode;
  menu_ = {};
  game_ = BuildGameScene(engine_, mode, boardConfig_);
  tasks_ = &AddTaskService(*engine_.scene(), prefs_, taskNum_);
  BuildGameShell(game_, *engine_.scene(), mode, shell_, &platform_.urls, &prefs_);
  // The music goes straight to the named-sound facility, past the effects' sound manager.
  game_.ui->bgmSink = &platform_.sound;
  game_.ui->bgmDatabase = bgmDatabase_;
  adverts_ = BuildAdverts(*engine_.scene(), &game_.ui->gameObject(), advertConfig_, advertNetwork_);
  if (adverts_.offline) adverts_.offline->fill = advertFill_;
  if (NavigationGraph* graph = FindNavigationGraph(*engine_.scene(), node::kGameGraph)) {
    graph->AddNode(node::kBack, [this] { engine_.RequestScene([this] { EnterMenu(); }); });
    graph->AddNode(node::kRestart, [this, mode] { engine_.RequestScene([this, mode] { EnterGame(mode); }); });
  }
}

void GameApp::EnterStartup(std::optional<Mode> straightTo) {
  CheckSoundNames(platform_.sound, effectsDatabase_, bgmDatabase_, log_);
  game_ = {};
  tasks_ = nullptr;  // the task service went with the game scene
  // A scene that ends makes no destroy calls, so the inventory is told here, before it could
  // report into the service that went with it.
  registry_->inventory->SetTaskManager(nullptr);
  adverts_ = {};     // and so did the advert component
  menu_ = {};
  BuildStartScene(engine_, shell_, [this, straightTo] {
    engine_.RequestScene([this, straightTo] {
      if (straightTo)
        EnterGame(*straightTo);
      else
        EnterMenu();
    });
  });
}

void GameApp::EnterMenu() {
  // The music belongs to the game screen.
  platform_.sound.Stop(bgmDatabase_, sound::kBgm);
  game_ = {};
  adverts_ = {};  // the advert component went with the game scene
  menu_ = BuildMenuScene(engine_, shell_, &platform_.urls, &platform_.games, [this] {
    const Mode mode = registry_->settings->mode;
    engine_.RequestScene([this, mode] { EnterGame(mode); });
  });
  // The menu shows the current tasks, so it runs the task service too (its start-up drops the
  // expired tasks and draws new ones, as at every start).
  tasks_ = &AddTaskService(*engine_.scene(), prefs_, taskNum_);
}

bool GameApp::OnQuitRequested() { return game_.ui && game_.ui->StoreRunningRound(); }

namespace {

// The popup drawn on top, if any is up.
Popup* TopPopup(const Scene& scene) {
  Popup* top = nullptr;
  for (const Renderer* r : RenderersInDrawOrder(scene))
    if (const auto* p = dynamic_cast<const Popup*>(r); p && p->visible() && p->state() != PopupState::Hiding)
      top = const_cast<Popup*>(p);
  return top;
}

}  // namespace

bool GameApp::OnEscape() {
  Scene* scene = engine_.scene();
  if (!scene) return false;
  if (game_.ui) {
    if (game_.ui->IsPausePanelShown()) {
      game_.ui->ClosePausePanel();
      return true;
    }
    // Other cards of a round (the rule card, the offers, the results) need their own answer:
    // Escape must not leave the round without one.
    if (TopPopup(*scene)) return false;
    game_.ui->OpenPausePanel();
    return game_.ui->IsPausePanelShown();
  }
  if (Popup* top = TopPopup(*scene)) {
    top->Hide();
    return true;
  }
  return false;
}

void GameApp::OnFocusLost() {
  if (!game_.ui || !game_.player || game_.player->isGameOver || game_.ui->IsPausePanelShown()) return;
  if (Scene* scene = engine_.scene(); scene && TopPopup(*scene)) return;
  game_.ui->OpenPausePanel();
  // The window paints this one picture and then sleeps: the panel must be in it whole.
  if (Scene* scene = engine_.scene())
    if (Popup* panel = FindPopup(*scene, popup::kPausePanel)) panel->FinishShowing();
}

std::string GameApp::sceneName() const { return engine_.scene() ? engine_.scene()->name() : std::string(); }

void GameApp::SetOfflineAdverts(bool fill, double loadDelaySeconds) {
  advertFill_ = fill;
  advertConfig_.loadDelaySeconds = loadDelaySeconds;
  if (adverts_.offline) {
    adverts_.offline->fill = fill;
    adverts_.offline->loadDelaySeconds = loadDelaySeconds;
  }
}

void GameApp::StartRound() { qf::StartRound(game_); }

}  // namespace qf
