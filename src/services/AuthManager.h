#pragma once
// Sign-in of the local player with the platform's game service. It never signs in on its own:
// only the menu's leaderboard button leads here.
#include <memory>

#include "engine/Component.h"

namespace qf {

class GameService;

class AuthManager : public ComponentT<AuthManager> {
 public:
  GameService* games = nullptr;  // the platform's service; set in the scene

  void Auth();
  Routine LoginRoutine(float wait);
  // The menu's leaderboard button: not signed in, the scores go up and sign-in is asked for
  // (no board is shown); signed in, the three bests go up and the current mode's board is shown.
  void OpenLeaderboard();

 protected:
  void Awake() override;

 private:
  // Set from a press until the service answers: a second press in between would ask twice and
  // log one answer twice. Shared with the answer, which may come after this component is gone.
  std::shared_ptr<bool> asking_ = std::make_shared<bool>(false);
};

}  // namespace qf
