#pragma once
// What the advert component tells the screen that asked for a video. The game screen implements
// it; it lies below the screen so the advert code never depends on the screen.
namespace qf {

class AdvertScreen {
 public:
  virtual ~AdvertScreen() = default;
  // A rewarded video has started playing.
  virtual void HideRvButton() = 0;
  // A rewarded video closed before it gave its reward.
  virtual void ShowRvNotFinish() = 0;
};

}  // namespace qf
