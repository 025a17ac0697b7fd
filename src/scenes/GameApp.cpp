#include "scenes/GameApp.h"

#include <cmath>

#include "data/ContentPath.h"
#include "data/SceneContract.h"
#include "board/Player.h"
#include "board/SaveProcess.h"
#include "data/SoundCheck.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/Popup.h"
#include "scenes/GameShell.h"
#include "scenes/StartScene.h"
#include "scenes/TaskService.h"
#include "services/FirebaseAnalyticsManager.h"
#include "services/MopubHelper.h"
#include "services/OfflineAdvertNetwork.h"
#include "ui/ClassicUiController.h"
#include "ui/SaveNotice.h"

namespace qf {

GameConfig LoadGameConfig(Log& log) {
  auto loaded = GameConfig::Load(ContentPath("config.json"));
  if (loaded.ok()) return loaded.value();
  log.Error("config.json unusable, using built-in values: " + loaded.error());
  return GameConfig::Defaults();
}

ShellConfig LoadShellConfig(Log& log) {
  auto loaded = ShellConfig::Load(ContentPath("shell.json"));
  if (loaded.ok()) {
    for (const std::string& p : loaded.value().problems) log.Error(p);
    return loaded.value();
  }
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

void GameApp::UseShellConfig(ShellConfig config) {
  for (const std::string& p : config.problems) log_.Error(p);
  shell_ = std::move(config);
}

void GameApp::LoadStartup() {
  CheckSoundNames(platform_.sound, effectsDatabase_, bgmDatabase_, log_);
  registry_->settings->LoadSettings();
  registry_->appsflyerManager->Init();
  registry_->textRepo->LoadLanguageTable();
  registry_->inventory->LoadData();
  StartAnalytics(platform_.analytics, log_);
}

std::optional<TaskBook> GameApp::TaskBookToCarry() const {
  // The scene going still holds its service until the next one is built.
  if (!tasks_) return std::nullopt;
  return tasks_->Book();
}

void GameApp::EnterGame(Mode mode) {
  // A new game screen starts its own music a second after it comes up.
  platform_.sound.Stop(bgmDatabase_, sound::kBgm);
  registry_->settings->mode = mode;
  std::optional<TaskBook> book = TaskBookToCarry();
  ReleaseAdverts();  // the menu's, or the last round's
  menu_ = {};
  game_ = BuildGameScene(engine_, mode, boardConfig_);
  tasks_ = &AddTaskService(*engine_.scene(), prefs_, taskNum_, std::move(book));
  BuildGameShell(game_, *engine_.scene(), mode, shell_, &platform_.urls, &prefs_);
  AddSaveNotice(*engine_.scene(), prefs_);
  // The music goes straight to the named-sound facility, past the effects' sound manager.
  game_.ui->bgmSink = &platform_.sound;
  game_.ui->bgmDatabase = bgmDatabase_;
  adverts_ = BuildAdverts(*engine_.scene(), &game_.ui->gameObject(), advertConfig_, advertNetwork_);
  ApplyOfflineAdvertSettings();
  if (NavigationGraph* graph = FindNavigationGraph(*engine_.scene(), node::kGameGraph)) {
    graph->AddNode(node::kBack, [this] {
      engine_.RequestScene([this] {
        Leave();
        EnterMenu();
      });
    });
    graph->AddNode(node::kRestart, [this, mode] {
      engine_.RequestScene([this, mode] {
        FinishRound(false);
        EnterGame(mode);
      });
    });
  }
}

void GameApp::EnterStartup(std::optional<Mode> straightTo) {
  CheckSoundNames(platform_.sound, effectsDatabase_, bgmDatabase_, log_);
  game_ = {};
  tasks_ = nullptr;  // the task service went with the game scene
  // A scene that ends makes no destroy calls, so the inventory is told here, before it could
  // report into the service that went with it.
  registry_->inventory->SetTaskManager(nullptr);
  ReleaseAdverts();  // and so did the advert component
  menu_ = {};
  BuildStartScene(engine_, shell_, [this, straightTo] {
    engine_.RequestScene([this, straightTo] {
      if (straightTo)
        EnterGame(*straightTo);
      else
        EnterMenu();
    });
  });
  // The analytics SDK starts with the run, in the scene every run enters through.
  GameObject* analytics = engine_.scene()->CreateObject("FirebaseAnalyticsManager");
  analytics->SetActive(false);
  analytics->AddComponent<FirebaseAnalyticsManager>().analytics = &platform_.analytics;
  analytics->SetActive(true);
}

void GameApp::EnterMenu() {
  // The music belongs to the game screen.
  platform_.sound.Stop(bgmDatabase_, sound::kBgm);
  std::optional<TaskBook> book = TaskBookToCarry();
  game_ = {};
  ReleaseAdverts();  // the advert component goes with the game scene
  menu_ = BuildMenuScene(engine_, shell_, &platform_.urls, &platform_.games, [this] {
    const Mode mode = registry_->settings->mode;
    engine_.RequestScene([this, mode] { EnterGame(mode); });
  });
  // The menu's banner: the advert component of this scene, its strip on the menu's canvas.
  if (menu_.canvas) {
    adverts_ = BuildAdverts(*engine_.scene(), menu_.canvas, advertConfig_, advertNetwork_);
    ApplyOfflineAdvertSettings();
  }
  // The menu shows the current tasks, so the run's task service comes along (it starts here
  // when the menu is the run's first scene with tasks).
  tasks_ = &AddTaskService(*engine_.scene(), prefs_, taskNum_, std::move(book));
  AddSaveNotice(*engine_.scene(), prefs_);
}

GameApp::LeaveOutcome GameApp::Leave() { return FinishRound(true); }

GameApp::LeaveOutcome GameApp::FinishRound(bool keepRound) {
  LeaveOutcome out;
  Player* player = game_.player;
  if (!player) return out;
  constexpr Ticks kStep = kTicksPerSecond / 60;
  const long most = std::lround(kLeaveSeconds * 60);
  long frames = 0;
  while (!player->AtRest() && frames < most) {
    engine_.RunFixedFrame(kStep);
    ++frames;
    // Nothing in a round's own motion leaves the scene, but a board that went with it is no
    // board to store.
    if (game_.player != player) return out;
  }
  out.finished = frames > 0;
  if (!player->AtRest()) {
    log_.Error("leaving a round that did not come to rest in 30 s of game time: the last round at rest stays stored");
    // What the unfinished turn spent is not stored; later writes of the inventory go on as usual.
    PreferenceBatch dropped;
    registry_->inventory->ReleaseInto(dropped);
    // Stored means a round to resume, not merely a text: the empty record is none.
    const auto kept = registry_->settings->GetProgress<SaveProcess>();
    out.stored = registry_->settings->mode == Mode::Classic && kept.ok() && kept.value().HoldsRound();
    return out;
  }
  if (!keepRound) player->isGameOver = true;  // a restarted round is over: nothing to resume
  out.stored = player->StoreAtRest();
  return out;
}

namespace {

// The popup drawn on top, if any is up.
Popup* TopPopup(const Scene& scene) {
  Popup* top = nullptr;
  for (const Renderer* r : RenderersInDrawOrder(scene))
    if (const auto* p = dynamic_cast<const Popup*>(r); p && p->visible() && p->state() != PopupState::Hiding)
      top = const_cast<Popup*>(p);
  return top;
}

// An advert page is closed by its own control, as the network's page would be, never by a key.
bool Covered(const Scene& scene) {
  const Popup* top = TopPopup(scene);
  return top && top->cover;
}

}  // namespace

bool GameApp::OnEscape() {
  Scene* scene = engine_.scene();
  if (!scene || Covered(*scene)) return false;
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
  ApplyOfflineAdvertSettings();
}

void GameApp::ReleaseAdverts() {
  // A scene that ends makes no destroy calls, and a network handed in outlives the scenes: the
  // advert component of the scene going must stop listening to it before it goes.
  if (adverts_.mopub && !adverts_.offline && adverts_.mopub->network) adverts_.mopub->network->Unsubscribe(*adverts_.mopub);
  adverts_ = {};
}

void GameApp::SetOfflineAdvertFaults(bool videosFail, bool reportDismissal) {
  advertVideosFail_ = videosFail;
  advertReportDismissal_ = reportDismissal;
  ApplyOfflineAdvertSettings();
}

void GameApp::ApplyOfflineAdvertSettings() {
  if (!adverts_.offline) return;
  adverts_.offline->fill = advertFill_;
  adverts_.offline->loadDelaySeconds = advertConfig_.loadDelaySeconds;
  adverts_.offline->videosFail = advertVideosFail_;
  adverts_.offline->reportDismissal = advertReportDismissal_;
}

void GameApp::StartRound() { qf::StartRound(game_); }

}  // namespace qf
