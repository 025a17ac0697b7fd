#include "ui/StorePage.h"

#include "data/MasterManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "services/MopubHelper.h"

namespace qf {

bool StorePage::isOpen() const { return popup && popup->visible() && popup->state() != PopupState::Hiding; }

void StorePage::Open() {
  if (!popup) {
    Close();
    return;
  }
  offerDrawn_ = false;
  // A player sent here for diamonds should find a video soon, even after an earlier request
  // failed (the network is otherwise asked again only when a video closes).
  if (MopubHelper* ads = engine().FindObjectOfType<MopubHelper>(); ads && !ads->HasRv()) ads->FetchRv();
  Refresh();
  popup->Show();
}

void StorePage::Close() {
  if (popup) popup->Hide();
  if (auto then = std::move(onClosed)) {
    onClosed = nullptr;
    then();
  }
}

void StorePage::WatchVideo() {
  MopubHelper* ads = engine().FindObjectOfType<MopubHelper>();
  if (!ads || !ads->HasRv()) return;
  ads->rvCallbacks = rewardHandler;
  ads->ShowRv();
  // The next visit draws a new amount.
  offerDrawn_ = false;
}

void StorePage::Update() {
  if (popup && popup->visible()) Refresh();
}

void StorePage::Refresh() {
  if (const Inventory* inv = MasterManager::Inventory())
    if (diamondsText) diamondsText->text = std::to_string(inv->diamond);
  MopubHelper* ads = engine().FindObjectOfType<MopubHelper>();
  const bool ready = ads && ads->HasRv();
  if (ready && !offerDrawn_) {
    ads->SetReward();
    offerDrawn_ = true;
  }
  if (rvOffer) rvOffer->SetActive(ready);
  if (rvButton) rvButton->interactable = ready;
  if (rvRewardText && ads) rvRewardText->text = "x " + std::to_string(ads->rvReward);
  if (noVideoText) noVideoText->gameObject().SetActive(!ready);
}

}  // namespace qf
