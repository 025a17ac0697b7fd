#include "board/MoveManager.h"

#include "board/GameScreen.h"

namespace qf {

void MoveManager::Show() {
  moveText = std::to_string(moveLimit - move);
}

void MoveManager::Move() {
  move += 1;
  // During the first half of the allowance the frame warns; the end of the turn clears it.
  if (move <= moveLimit - move && classicUiController && !classicUiController->IsFrameRed())
    classicUiController->SetFrame(FrameState::Red);
  Show();
}

}  // namespace qf
