/*
 * Turns a star choice into a visit to the market page or a thank-you toast. SetStar stores the
 * choice in _star and enables the submit button; FeedBack later reads it, picks the outcome and
 * closes the rating popup. The toast is a separate popup found in the scene, so it outlives that
 * closing.
 */
#include "ui/Feedback.h"

#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/UiImage.h"
#include "ui/CommonUtils.h"

namespace qf {

namespace {
constexpr int kMarketStars = 4;  // from four stars the player is sent to rate the app
}

void Feedback::SetStar(int starNum) {
  if (MySoundManager* sounds = MasterManager::MySoundManager()) sounds->PlaySound(sound::kClick);
  if (button) button->interactable = true;
  _star = starNum;
  // Indexes start at 0, so a choice of 3 lights images 0, 1 and 2 and resets the rest, which also
  // lets the player lower a choice.
  for (std::size_t i = 0; i < starImages.size(); ++i)
    if (starImages[i]) starImages[i]->symbolColor = static_cast<int>(i) < starNum ? ratedColor : unRateColor;
}

void Feedback::FeedBack() {
  if (MySoundManager* sounds = MasterManager::MySoundManager()) sounds->PlaySound(sound::kClick);
  if (_star >= kMarketStars) {
    if (CommonUtils* utils = CommonUtils::Find(*this)) utils->Rate();
  } else {
    ShowToast();
  }
  if (uiPopup) uiPopup->Hide();
}

void Feedback::ShowToast() {
  const Scene* scene = gameObject().scene();
  Popup* toast = scene ? FindPopup(*scene, popup::kToast) : nullptr;
  if (!toast) return;
  // The toast shows on the canvas the rating popup is on.
  if (uiPopup && toast->gameObject().parent() != uiPopup->gameObject().parent())
    toast->gameObject().SetParent(uiPopup->gameObject().parent(), false);
  const TextRepo* repo = MasterManager::TextRepo();
  toast->SetLabels({repo ? repo->GetTextByLabel("ThanksForReview") : std::string("unset")});
  toast->Show();
}

}  // namespace qf
