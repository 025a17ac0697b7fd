// The game screen's side of the props: the unlock celebration on a button and the notice for a
// prop that is still locked.
#include <string>

#include "data/SceneContract.h"
#include "ui/ClassicUiController.h"
#include "ui/PropIndicator.h"

namespace qf {

void ClassicUiController::UnlockPropButton(int prop) {
  PropIndicator* const buttons[] = {fengHuoLunProp, hunTianLingProp, huoJianQiangProp};
  if (prop < 1 || prop > 3 || !buttons[prop - 1]) return;
  notices.push_back("PropUnlocked:" + std::to_string(prop));
  buttons[prop - 1]->Unlock();
}

}  // namespace qf
