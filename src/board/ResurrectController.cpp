#include "board/ResurrectController.h"

#include "board/Player.h"
#include "engine/Engine.h"
#include "board/GameScreen.h"

namespace qf {

void ResurrectController::Start() {
  if (!_classicUiController) _classicUiController = engine().FindObjectOfType<GameScreen>(true);
}

int ResurrectController::Price(const std::vector<int>& list, std::size_t index) const {
  if (index < list.size()) return list[index];
  engine().log().Error("resurrection price list too short");
  return list.empty() ? 0 : list.back();
}

void ResurrectController::Resurrect() {
  if (!_player || !_classicUiController) return;
  GameScreen& ui = *_classicUiController;
  const bool rv = HasRv();
  switch (_player->gameOverCount) {
    case 1:
    case 2:
      if (rv)
        StartCoroutine(ui.ShowResurrectUsingRv());
      else
        StartCoroutine(ui.ShowResurrectUsingDiamond(Price(diamondThresholds, static_cast<std::size_t>(_player->gameOverCount - 1))));
      break;
    case 3:
    case 4: {
      const auto idx = static_cast<std::size_t>(_player->gameOverCount - 1);
      StartCoroutine(ui.ShowResurrectUsingDiamond(rv ? Price(diamondThresholdForRv, idx) : Price(diamondThresholds, idx)));
      break;
    }
    default:
      StartCoroutine(ui.ShowGameOverUi());
      break;
  }
}

}  // namespace qf
