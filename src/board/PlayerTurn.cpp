// The turn cycle: a settling step rebuilds and decides; pollers wait for rest; the owed row
// comes 0.5 s after the board settled; the end of the turn refills, updates the difficulty and
// tests for the end of the round.
#include "board/Marks.h"
#include "board/Player.h"
#include "board/PowerPool.h"
#include "board/ResurrectController.h"
#include "core/Turn.h"
#include "data/MasterManager.h"
#include "engine/Engine.h"

namespace qf {

namespace {
constexpr double kPollPeriod = 0.02;
constexpr float kOwedRowDelay = 0.5f;
}  // namespace

// The count is read only after the rebuild, so updateGameMap decides on what ResetMapDict has left
// in it.
void Player::SettlingStep() {
  ResetMapDict();
  updateGameMap(needdomoveblockcount);
}

void Player::StartPoller(const char* name, void (Player::*poll)()) {
  InvokeRepeating(name, [this, poll] { (this->*poll)(); }, 0, kPollPeriod);
}

void Player::playgame(bool userinput) {
  if (gameisPlaying) {
    engine().log().Info("error input");
    return;
  }
  iscancel = false;
  MinRows = 3;
  gameisPlaying = true;
  OpenTurn();
  userTrige = userinput;
  SettlingStep();
}

void Player::UpdateGame() { SettlingStep(); }

void Player::updateGameMap(int n) {
  if (n != 0) {
    StartPoller("checkoutblockstatic", &Player::checkoutblockstatic);
    return;
  }
  if (userTrige) {
    StartPoller("needcreateline", &Player::needcreateline);
    return;
  }

  // End of the turn.
  if (!iscancel) {
    if (powerPool) powerPool->DecPower();
    cancelLine = 0;
  }
  MinRows = core::MinRowsAtEndOfTurn(MinRows, isNeedtutorial, totalscore, level);
  if (isNeedtutorial && guidsteps >= 2) DisplayTutorialTips();
  if (rowCount() < MinRows) {
    createDefaultLine();  // the cycle comes back here once that row has settled
    return;
  }

  const core::Streaks streaks = core::UpdateDifficulty({baselevelscore, movenotcancelblock, comboCount}, cancelLine, level);
  baselevelscore = streaks.baselevelscore;
  movenotcancelblock = streaks.movenotcancelblock;
  comboCount = streaks.comboCount;

  gameisPlaying = false;
  displaygift = 0;
  rvdisplay = false;

  const bool ended = GameisOver() && !isGameOver;
  if (ended) {
    isGameOver = true;
    EatAllBlock();
    PayRoundEnd();
  }
  // The board is at rest: it is stored with what the turn spent and earned, and an ended round
  // leaves the store in the same write that pays its coins.
  CommitTurn();
  if (ended) {
    const Settings* settings = MasterManager::Settings();
    if (settings && settings->mode != Mode::Classic) {
      if (uiControlloer) uiControlloer->StartGameOverUi();
      return;
    }
    if (resurrectController) resurrectController->Resurrect();
  }
  if (_oldRecord != 0 && totalscore > _oldRecord && uiControlloer) uiControlloer->NewRecordNotice();
}

void Player::checkoutblockstatic() {
  if (!checkallblocksisstatic()) return;
  // Cancelling must come before StartPoller, or it would stop the new poller too.
  CancelInvoke();
  calrowscore();
  StartPoller("needcreateline", &Player::needcreateline);
}

void Player::needcreateline() {
  if (!checkallblocksisstatic()) return;
  CancelInvoke();
  StartCoroutine(createline(kOwedRowDelay));
}

// Scores the settled board, then hands over to needupdateGameE, which waits for rest again because
// scoring may have set blocks moving.
void Player::needupdateGame() {
  if (!checkallblocksisstatic()) return;
  CancelInvoke();
  calrowscore();
  StartPoller("needupdateGameE", &Player::needupdateGameE);
}

void Player::needupdateGameE() {
  if (!checkallblocksisstatic()) return;
  CancelInvoke();
  // Cleared before the settling step so that updategameafterdj can start a new chain from then on.
  isUpdategameafterdjRun = false;
  SettlingStep();
}

void Player::updategameafterdj() {
  if (isUpdategameafterdjRun) return;
  isUpdategameafterdjRun = true;
  StartPoller("needupdateGame", &Player::needupdateGame);
}

// With no row owed, this is just a pause before the next settling step. Clearing userTrige is what
// later lets updateGameMap get past the owed row to the end of the turn.
Routine Player::createline(float latertime) {
  co_await Wait(latertime);
  if (userTrige) {
    GameObject* row = lastrowgenerator(nexrow);
    row->SetParent(map, true);
    userTrige = false;
    // The count includes the row just added. At 1 there was nothing above it to rise, so the
    // settling step has to be called from here.
    if (rowCount() > 1) co_return;  // the rising rows carry the cycle on
  }
  SettlingStep();
}

void Player::DoFinishedCreateLine(GameObject* row) {
  // The row's own mark must go first, since the rest test below would fail on it. While other rows
  // still move, the call stops and a later one carries on.
  SetMoving(*row, false);
  if (!checkallblocksisstatic()) return;
  // With MinRows 3 and two rows, one more is added and the cycle waits for the next rise to
  // finish; with three rows it settles.
  if (rowCount() < MinRows) {
    lastrowgenerator(nexrow)->SetParent(map, true);
    return;
  }
  SettlingStep();
}

void Player::createDefaultLine() {
  OpenTurn();  // the round's first rows and a resurrection's come as a turn of their own
  lastrowgenerator(nexrow)->SetParent(map, true);
  if (rowCount() <= 1) SettlingStep();  // nothing rose, so no rise will call back
}

bool Player::checkallblocksisstatic() const {
  if (needDescblock->childCount() != 0 || needDestoryline->childCount() != 0) return false;
  const int n = rowCount();
  // Child 0 is the top row, and n settled rows stand at 0 to n - 1. With four rows, a top row at 4
  // is still on its way to 3.
  if (n > 0 && RowY(map->GetChild(0)) > n - 1) return false;
  for (const auto& row : map->children()) {
    if (IsMoving(*row)) return false;
    for (const auto& b : row->children())
      if (IsMoving(*b)) return false;
  }
  return true;
}

bool Player::checkblockpositionziszore() const {
  const int n = rowCount();
  if (n > 0) {
    const GameObject* top = map->GetChild(0);
    // Looser than checkallblocksisstatic: a top row that is too high passes if its name is already
    // n - 1, and the two holding containers are not checked.
    if (RowY(top) > n - 1 && top->name() != std::to_string(n - 1)) return false;
  }
  for (const auto& row : map->children()) {
    if (IsMoving(*row)) return false;
    for (const auto& b : row->children())
      if (IsMoving(*b)) return false;
  }
  return true;
}

// An open turn counts as well: a turn the board starts itself (the opening refill, the rows of
// a resurrection or after the gauge's clear) runs without `gameisPlaying`, and while its rows
// wait to fall every block stands still; a drag taken then would land on a board about to
// change under it.
bool Player::IsBusy() const { return gameisPlaying || turnOpen_ || HandOffPending() || !checkallblocksisstatic(); }

// Stricter than IsBusy: pending invokes, running coroutines, tweens and rows awaiting destruction
// also count as activity.
bool Player::IsIdle() const {
  if (IsBusy() || IsInvoking() || engine().scheduler().RoutineCount(id()) > 0) return false;
  if (needDescblock->childCount() != 0 || needDestoryline->childCount() != 0) return false;
  auto& tw = const_cast<Engine&>(engine()).tweens();
  for (const auto& row : map->children()) {
    if (tw.HasTweens(row->id()) || row->destroyRequested()) return false;
    for (const auto& b : row->children())
      if (tw.HasTweens(b->id())) return false;
  }
  return true;
}

}  // namespace qf
