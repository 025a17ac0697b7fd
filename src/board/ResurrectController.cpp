/*
 * Turns the end of a round into one screen: the game-over count, video readiness and price lists
 * go to core::Resurrect, and the kind of offer it returns selects the coroutine to start. Without
 * a player or a screen, nothing is shown.
 */
#include "board/ResurrectController.h"

#include "board/GameScreen.h"
#include "board/Player.h"
#include "core/Resurrection.h"
#include "engine/Engine.h"
#include "services/MopubHelper.h"

namespace qf {

void ResurrectController::Start() {
  if (!_classicUiController) _classicUiController = engine().FindObjectOfType<GameScreen>(true);
}

bool ResurrectController::HasRv() const {
  const MopubHelper* ads = engine().FindObjectOfType<MopubHelper>();
  // A scene with no advert component counts as having no video.
  return ads && ads->HasRv();
}

void ResurrectController::Resurrect() {
  if (!_player || !_classicUiController) return;
  GameScreen& ui = *_classicUiController;
  const core::ResurrectOffer offer =
      core::Resurrect(_player->gameOverCount, HasRv(), diamondThresholds, diamondThresholdForRv);
  // A short list is only logged; the offer that came back is still shown.
  if (offer.priceListShort) engine().log().Error("resurrection price list too short");
  switch (offer.kind) {
    case core::OfferKind::Video: StartCoroutine(ui.ShowResurrectUsingRv()); break;
    case core::OfferKind::Diamonds: StartCoroutine(ui.ShowResurrectUsingDiamond(offer.price)); break;
    case core::OfferKind::Results: StartCoroutine(ui.ShowGameOverUi()); break;
  }
}

}  // namespace qf
