#include "ui/ClassicUiController.h"

#include "engine/Animator.h"

namespace qf {

void ClassicUiController::NewRecordNotice() {
  ++newRecordNotices;
  notices.push_back("NewRecord");
}

bool ClassicUiController::IsFrameRed() const { return mapFrame && mapFrame->currentClip() == "Redlight"; }

Routine ClassicUiController::ShowGameOverUi() {
  notices.push_back("GameOverUi");
  co_return;
}

Routine ClassicUiController::ShowResurrectUsingRv() {
  notices.push_back("ResurrectUsingRv");
  co_return;
}

Routine ClassicUiController::ShowResurrectUsingDiamond(int price) {
  notices.push_back("ResurrectUsingDiamond:" + std::to_string(price));
  co_return;
}

}  // namespace qf
