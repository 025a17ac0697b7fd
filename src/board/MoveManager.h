#pragma once
#include <string>

#include "engine/Component.h"

namespace qf {

class GameScreen;

// Counts the moves of a Move round. The round does not end here: the end of the turn asks
// IsReachedLimit, so the last move still plays out its whole turn.
class MoveManager : public ComponentT<MoveManager> {
 public:
  GameScreen* classicUiController = nullptr;
  int moveLimit = 30;
  std::string moveText;  // the moves left, as the HUD shows them
  int move = 0;

  void Move();
  bool IsReachedLimit() const { return move >= moveLimit; }
  int GetLeftMoves() const { return moveLimit - move; }

 protected:
  void Start() override { Show(); }

 private:
  void Show();
};

}  // namespace qf
