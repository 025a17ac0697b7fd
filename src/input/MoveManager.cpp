#include "input/MoveManager.h"

#include "engine/Animator.h"
#include "ui/ClassicUiController.h"

namespace qf {

void MoveManager::Show() {
  moveText = std::to_string(moveLimit - move);
}

void MoveManager::Move() {
  move += 1;
  // During the first half of the allowance the frame warns; the end of the turn clears it.
  if (move <= moveLimit - move && classicUiController && !classicUiController->IsFrameRed() &&
      classicUiController->mapFrame)
    classicUiController->mapFrame->SetTrigger("turn red");
  Show();
}

}  // namespace qf
