// The end of a round on the game screen: the rule card that starts Rush and Move, the
// resurrection offer, and the score banner followed by the results page.
#include <algorithm>
#include <string>

#include "board/Player.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "data/RegistryCalls.h"
#include "engine/Engine.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/Popup.h"
#include "engine/ui/PopupManager.h"
#include "engine/ui/Text.h"
#include "board/MoveManager.h"
#include "board/TimerManager.h"
#include "services/MopubHelper.h"
#include "ui/ClassicUiController.h"

namespace qf {

namespace {

// Seconds between the end of play and a resurrection offer; both kinds of offer share it.
constexpr double kResurrectDelay = 1.5;
constexpr double kGameOverDelay = 1.0;
constexpr float kCoinCountSeconds = 1.0f;


}  // namespace

Popup* ClassicUiController::FindScreenPopup(const std::string& name) const {
  const Scene* scene = gameObject().scene();
  return scene ? FindPopup(*scene, name) : nullptr;
}

// With a PopupManager on this object the popup joins its queue, so popups queued in a row, such as
// the banner and the results page, take turns. Without one it is shown at once.
void ClassicUiController::Queue(Popup& popup) {
  if (PopupManager* manager = gameObject().GetComponent<PopupManager>())
    manager->Enqueue(popup);
  else
    popup.Show();
}

// Modes other than Rush get the Move card, so this relies on its caller: Start calls it for Rush
// and Move, and only while the player's object is inactive.
void ClassicUiController::ShowRulePopup() {
  Popup* popup = FindScreenPopup(CurrentMode() == Mode::Rush ? popup::kRushRule : popup::kMoveRule);
  if (!popup) return;  // the board then stays inactive
  // Activating the player's object is what begins the round. The player is tested inside the
  // handler because the press comes later than this call.
  popup->SetButtonHandler(0, [this, popup] {
    if (_player) _player->gameObject().SetActive(true);
    popup->Hide();
  });
  popup->Show();
}

// The notice is recorded at once and the offer follows after the delay. The offer is a function of
// its own, so returning from the store can repeat it without a second notice or wait.
Routine ClassicUiController::ShowResurrectUsingDiamond(int price) {
  notices.push_back("ResurrectUsingDiamond:" + std::to_string(price));
  co_await Wait(kResurrectDelay);
  OfferDiamondResurrect(price);
}

void ClassicUiController::OfferDiamondResurrect(int price) {
  Popup* popup = FindScreenPopup(popup::kDiamondResurrect);
  if (!popup || !_player) {
    // An offer that cannot be shown must not leave the round without its results.
    StartCoroutine(ShowGameOverUi());
    return;
  }
  popup->SetLabels({Word("RELIVE_Score") + " :" + std::to_string(_player->totalscore), "x " + std::to_string(price)});
  popup->SetButtonHandler(0, [this, popup] {
    // Declining must take the offer away, or the results queued behind it would never show.
    popup->Hide();
    StartCoroutine(ShowGameOverUi());
  });
  popup->SetButtonHandler(1, [this, popup, price] {
    Inventory* inv = MasterManager::Inventory();
    if (!inv) return;
    if (inv->diamond < price) {
      popup->Hide();
      // The store is a way to get diamonds, not a way out of the round: closing it comes back
      // to the offer once the diamonds suffice, and otherwise goes on to the results.
      OpenStore([this, price] {
        const Inventory* now = MasterManager::Inventory();
        if (now && now->diamond >= price)
          OfferDiamondResurrect(price);
        else
          StartCoroutine(ShowGameOverUi());
      });
      return;
    }
    LogAnalytics("Relive_Diamond");
    // The diamonds are stored with the revived board, at the end of its first turn.
    if (_player) _player->OpenTurn();
    inv->diamond -= price;
    inv->SaveData();
    UpdateDiamond();
    popup->Hide();
    if (_player) _player->reActiveGame();
  });
  Queue(*popup);
}

// The same course as the diamond offer, with a rewarded video as the payment. Popup and player are
// looked up after the wait, so the check reflects the scene as it is then.
Routine ClassicUiController::ShowResurrectUsingRv() {
  notices.push_back("ResurrectUsingRv");
  engine().log().Info("----------------ShowResurrectUsingRv");
  co_await Wait(kResurrectDelay);
  Popup* popup = FindScreenPopup(popup::kRvResurrect);
  if (!popup || !_player) {
    StartCoroutine(ShowGameOverUi());
    co_return;
  }
  popup->SetLabels({Word("RELIVE_Score") + " :" + std::to_string(_player->totalscore), "x 1"});
  popup->SetButtonHandler(0, [this, popup] {
    popup->Hide();
    StartCoroutine(ShowGameOverUi());
  });
  popup->SetButtonHandler(1, [this, popup] {
    popup->Hide();
    // Marks a resurrection as waiting for its video. It is raised ahead of both branches, so
    // ShowRvNotFinish runs with it set too; RewardResurrect lowers it.
    resurrectVideoPending_ = true;
    if (_mopubHelper && _mopubHelper->HasRv()) {
      // The callback is in place before the video starts, so a reward that arrives at once is not
      // lost.
      _mopubHelper->rvCallbacks = [this](int amount) { RewardResurrect(amount); };
      _mopubHelper->ShowRv();
    } else {
      // The video went between the offer and the press: say so, then end the round properly.
      ShowRvNotFinish();
    }
  });
  Queue(*popup);
}

// The amount is ignored: one rewarded video is worth one resurrection, whatever number comes with
// it.
void ClassicUiController::RewardResurrect(int) {
  resurrectVideoPending_ = false;
  LogAnalytics("Relive_RV");
  if (_player) _player->reActiveGame();
}

void ClassicUiController::ReportTask(TaskType taskType, int value) {
  // Start normally finds the reporter; this looks again if there was none then, and keeps what it
  // finds for later calls.
  if (!_taskManager) _taskManager = engine().FindObjectOfType<TaskReporter>(true);
  if (_taskManager) _taskManager->Achieve(taskType, value);
}

void ClassicUiController::LogAnalytics(const char* event) {
  if (AppsflyerManager* a = MasterManager::AppsflyerManager()) a->LogEvent(event);
}

void ClassicUiController::LeaveAfterInterstitial(const char* node) {
  std::string to = node;
  auto leave = [this, to] {
    if (_graphController) _graphController->GoTo(to);
  };
  // Whatever the wall clock does while the advert is up, the round being left is over.
  if (_player && _player->_timerManager) _player->_timerManager->Stop();
  if (!_mopubHelper) return leave();
  _mopubHelper->ShowInterstitialThen(std::move(leave));
}

void ClassicUiController::StartGameOverUi() { StartCoroutine(ShowGameOverUi()); }

Routine ClassicUiController::ShowGameOverUi() {
  notices.push_back("GameOverUi");
  co_await Wait(kGameOverDelay);
  // A video still playing (a gift accepted in a Rush round's last seconds) is the player's to
  // finish: the round's end and its results come after it, and its reward is paid first.
  while (_mopubHelper && _mopubHelper->IsVideoShowing()) co_await NextFrame();
  switch (CurrentMode()) {
    case Mode::Classic:
      ReportTask(TaskType::ClassicRound, 1);
      LogAnalytics("End_Classic");
      break;
    case Mode::Rush:
      ReportTask(TaskType::RushRound, 1);
      LogAnalytics("End_Rush");
      break;
    case Mode::Move:
      ReportTask(TaskType::MoveRound, 1);
      LogAnalytics("End_Move");
      break;
  }
  engine().log().Info("------------Show Game over UI-----------------");
  ShowGameOverScoreText();
  ShowGameOverPopup();
  if (Inventory* inv = MasterManager::Inventory()) inv->SaveData();
}

void ClassicUiController::ShowGameOverScoreText() {
  Popup* popup = FindScreenPopup(popup::kGameOverText);
  if (!popup || !_player) return;
  popup->SetLabels({std::to_string(_player->totalscore)});
  Queue(*popup);
}

void ClassicUiController::ShowGameOverPopup() {
  if (!_player) return;
  const Mode mode = CurrentMode();
  Popup* popup = FindScreenPopup(mode == Mode::Classic ? popup::kSettlement : popup::kNewSettlement);
  if (!popup) return;
  const Inventory* inv = MasterManager::Inventory();
  const int score = _player->totalscore;
  // Every point of the round is a coin once, across its game overs; points it took over with
  // the stored Classic board are that round's.
  const int earned = std::max(0, score - _player->inheritedScore);
  const int best = !inv ? 0 : mode == Mode::Rush ? inv->bestScoreR : mode == Mode::Move ? inv->bestScoreM : inv->bestScore;
  auto pair = [](const char* label, const std::string& value) { return Word(label) + ": " + value; };
  std::vector<std::string> labels = {std::to_string(score), pair("Best", std::to_string(best)),
                                     pair("SettlementPage_Coins", std::to_string(earned)),
                                     pair("SettlementPage_Blocks", std::to_string(_player->shapeCount)),
                                     pair("SettlementPage_Combo", std::to_string(_player->comboCount))};
  if (mode == Mode::Rush) {
    labels.push_back(Word("RushMode"));
    labels.push_back(Word("RushStatic") + (_player->_timerManager ? _player->_timerManager->GetTimeUsed() : ""));
  } else if (mode == Mode::Move) {
    labels.push_back(Word("MoveMode"));
    labels.push_back(Word("MoveStatic") + std::to_string(_player->moveManager ? _player->moveManager->move : 0));
  }
  popup->SetLabels(labels);
  Text* coins = popup->labelSlots.size() > 2 ? popup->labelSlots[2] : nullptr;
  popup->showStarted.Replace({[this] { CloseMouse(); },
                              [this, coins, earned] {
                                StartCoroutine(TextIncrease(coins, 0, earned, kCoinCountSeconds,
                                                            Word("SettlementPage_Coins") + ": "));
                              }});
  popup->hideFinished.Replace({[this] { LeaveAfterInterstitial(node::kBack); }});
  Queue(*popup);
}

}  // namespace qf
