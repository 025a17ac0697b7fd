#pragma once
// A player who answers every offer of the game at random: accepts or declines the resurrection
// offers and the video offer for diamonds, pays or goes to the store, watches videos to the end
// or closes them early, and waits out the house interstitial. It keeps a ledger of what the
// diamonds must be by the rules, for the caller to compare with the inventory.
#include <string>

#include "support/DriverFixture.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/MopubHelper.h"
#include "services/OfflineAdvertNetwork.h"
#include "ui/StorePage.h"

namespace qf::test {

class OfferPlayer {
 public:
  OfferPlayer(DriverSession& r, Rng& rng, int diamonds) : r_(r), rng_(rng), diamonds_(diamonds) {}

  int expectedDiamonds() const { return diamonds_; }
  int videosWatched() const { return watched_; }
  int videosClosedEarly() const { return closedEarly_; }
  int storeVisits() const { return storeVisits_; }

  Popup* Shown(const char* name) {
    Popup* p = FindPopup(*r_.engine().scene(), name);
    return p && p->state() == PopupState::Shown ? p : nullptr;
  }

  // Answers the video offer of a gift block if it is up; true when it was.
  bool AnswerGiftOffer() {
    Popup* offer = Shown("Rv Popup");
    if (!offer) return false;
    if (rng_.Range(0, 3) == 0) {
      // "No thanks" is the card's first button, outside the slots.
      offer->card->GetComponentInChildren<Button>()->onClick();
    } else {
      offer->buttonSlots.at(0)->onClick();
      WatchVideo(true);
    }
    r_.Frames(15);
    return true;
  }

  // Plays the end of a round until the round goes on (true) or its results page is up (false).
  // Fails the test when neither happens within `seconds`.
  bool PlayRoundEnd(double seconds = 120) {
    for (int step = 0; step < seconds * 10; ++step) {
      if (Shown("Settlement") || Shown("New Settlement")) return false;
      if (!r_.player().isGameOver) return true;
      if (Popup* p = Shown("Diamond Resurrect Popup")) {
        const int price = PriceOf(*p);
        if (rng_.Range(0, 3) == 0) {
          p->buttonSlots.at(0)->onClick();
        } else {
          if (Inventory()->diamond >= price) diamonds_ -= price;
          p->buttonSlots.at(1)->onClick();
        }
      } else if (Popup* v = Shown("Rv Resurrect Popup")) {
        if (rng_.Range(0, 3) == 0) {
          v->buttonSlots.at(0)->onClick();
        } else {
          v->buttonSlots.at(1)->onClick();
          WatchVideo(false);
        }
      } else if (StorePage* store = r_.engine().FindObjectOfType<StorePage>(); store && store->isOpen()) {
        ++storeVisits_;
        if (Mopub() && Mopub()->HasRv() && rng_.Range(0, 2) == 0) {
          store->WatchVideo();
          WatchVideo(true);
        }
        r_.Frames(15);
        store->Close();
      }
      r_.Frames(6);
    }
    ADD_FAILURE() << "the end of the round neither went on nor reached its results";
    return false;
  }

  // Closes the results page that is up and waits out the interstitial, if one comes.
  void LeaveResults() {
    Popup* page = Shown("Settlement");
    if (!page) page = Shown("New Settlement");
    if (!page) return;
    page->card->GetComponentInChildren<Button>()->onClick();
    r_.Frames(30);
    if (Network() && Network()->showing() == AdvertShowing::Interstitial) {
      r_.Advance(Network()->interstitialCloseSeconds + 0.1);
      Network()->CloseAdvert();
    }
    r_.Frames(30);
  }

 private:
  qf::Inventory* Inventory() { return r_.app().registry().inventory.get(); }
  MopubHelper* Mopub() { return r_.app().adverts().mopub; }
  OfflineAdvertNetwork* Network() { return r_.app().adverts().offline; }

  static int PriceOf(Popup& p) {
    const std::string& t = p.labelSlots.at(1)->text;  // "x 20"
    return std::stoi(t.substr(2));
  }

  // The video page is up (or not, when the video could not play): watch it to the end or close
  // it early. A paid video for diamonds adds the amount it offered.
  void WatchVideo(bool paysDiamonds) {
    r_.Frames(2);
    OfflineAdvertNetwork* net = Network();
    if (!net || net->showing() != AdvertShowing::Video) return;
    if (rng_.Range(0, 2) == 0) {
      r_.Advance(net->videoSeconds + 0.1);
      if (paysDiamonds) diamonds_ += Mopub()->rvReward;
      ++watched_;
    } else {
      r_.Advance(rng_.Range(0, static_cast<int>(net->videoSeconds * 10)) / 10.0);
      ++closedEarly_;
    }
    net->CloseAdvert();
    r_.Frames(2);
  }

  DriverSession& r_;
  Rng& rng_;
  int diamonds_;
  int watched_ = 0, closedEarly_ = 0, storeVisits_ = 0;
};

}  // namespace qf::test
