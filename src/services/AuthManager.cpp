/*
 * Takes the player from a button press to the leaderboard or to sign-in. Without a sign-in,
 * OpenLeaderboard goes through Auth to LoginRoutine, which sends the bests, waits briefly and then
 * asks the service; the board needs another press afterwards.
 */
#include "services/AuthManager.h"

#include "data/MasterManager.h"
#include "data/RegistryCalls.h"
#include "engine/Engine.h"
#include "platform/GameService.h"
#include "services/LeaderBoard.h"

namespace qf {

namespace {
constexpr float kSignInDelay = 0.1f;
}  // namespace

void AuthManager::Awake() {
  if (games) games->Activate();
}

void AuthManager::Auth() {
  if (*asking_) return;
  *asking_ = true;
  StartCoroutine(LoginRoutine(kSignInDelay));
}

Routine AuthManager::LoginRoutine(float wait) {
  if (Inventory* inv = MasterManager::Inventory()) inv->UpgrateLeaderBoard();
  co_await Wait(wait);
  if (!games) {
    *asking_ = false;
    co_return;
  }
  // Captures the shared flag and not this, so a late answer can still clear it.
  games->Authenticate([asking = asking_](bool ok) {
    *asking = false;
    LogEvent(ok ? "Login_Suc" : "Login_Fail");
  });
}

void AuthManager::OpenLeaderboard() {
  if (!games || !games->IsSignedIn()) {
    Auth();
    return;
  }
  // Signed in, the bests go up first too, so the board shows the player's latest.
  if (Inventory* inv = MasterManager::Inventory()) inv->UpgrateLeaderBoard();
  LogEvent("Enter_Leaderboard");
  games->ShowLeaderboard(LeaderBoard::GetLeaderBoardId());
}

}  // namespace qf
