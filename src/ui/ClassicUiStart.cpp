// What the game screen does as it comes up: read the texts, pick the mode's widgets, fill the
// HUD from the inventory and let the round begin.
#include "board/Player.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/Platform.h"
#include "services/MopubHelper.h"
#include "ui/ClassicUiController.h"

namespace qf {

namespace {
constexpr double kBgmDelaySeconds = 1.0;
}  // namespace

void ClassicUiController::Awake() {
  if (TextRepo* repo = MasterManager::TextRepo()) StartCoroutine(ReadLanguageConfig(*repo));
}

void ClassicUiController::Start() {
  const Settings* settings = MasterManager::Settings();
  const Inventory* inv = MasterManager::Inventory();
  const Mode mode = settings ? settings->mode : Mode::Classic;

  // Choosing the mode's widget belongs to the screen's creation, but our scene builder wires
  // the widgets after the controller exists, so it happens here, still before the first frame.
  if (timmer) timmer->SetActive(mode == Mode::Rush);
  if (moveWidget) moveWidget->SetActive(mode == Mode::Move);

  if (inv) {
    const int best = mode == Mode::Rush ? inv->bestScoreR : mode == Mode::Move ? inv->bestScoreM : inv->bestScore;
    if (bestScoreText) bestScoreText->text = std::to_string(best);
    if (recordOverSettings) recordOverSettings->text = std::to_string(inv->bestScore);
  }

  if (const Scene* scene = gameObject().scene()) _graphController = FindNavigationGraph(*scene, node::kGameGraph);
  if (!_taskManager) _taskManager = engine().FindObjectOfType<TaskReporter>(true);

  UpdateDiamond();
  UpdatePropIndicators();
  if (_player) UpdateScore(_player->totalscore);
  InitSettingUi();
  if (!_mopubHelper) _mopubHelper = engine().FindObjectOfType<MopubHelper>(true);
  Invoke(
      "StartBgm", [this] { StartBgm(); }, kBgmDelaySeconds);

  AppsflyerManager* analytics = MasterManager::AppsflyerManager();
  switch (mode) {
    case Mode::Classic:
      if (_player) _player->gameObject().SetActive(true);
      if (analytics) analytics->LogEvent("Play_Classic");
      break;
    // Rush and Move begin once the player confirms the mode's rule card (a driver may have
    // started the round already, and then there is nothing to confirm).
    case Mode::Rush:
    case Mode::Move:
      if (analytics) analytics->LogEvent(mode == Mode::Rush ? "Play_Rush" : "Play_Move");
      if (_player && !_player->gameObject().activeSelf()) ShowRulePopup();
      break;
  }
}

void ClassicUiController::StartBgm() {
  if (bgmSink && !bgmDatabase.empty()) bgmSink->Play(bgmDatabase, sound::kBgm);
}

void ClassicUiController::InitSettingUi() {
  const Settings* settings = MasterManager::Settings();
  if (!settings) return;
  if (bgmToggle) bgmToggle->SetIsOn(settings->turnOnBgm);
  if (audioEffectsToggle) audioEffectsToggle->SetIsOn(settings->turnOnSoundEffects);
  if (vibrationToggle) vibrationToggle->SetIsOn(settings->turnOnVibration);
}

}  // namespace qf
