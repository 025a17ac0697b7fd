#pragma once
// The store page: the diamonds held, a rewarded video for diamonds when one is ready, and a
// close control. Whoever sends the player here may leave a handler that runs once when the page
// closes, so a round that sent the player for diamonds can go on from where it stopped.
#include <functional>

#include "engine/Component.h"

namespace qf {

class Button;
class GameObject;
class Popup;
class Text;

// The object name of the page's close control.
inline constexpr const char* kCloseStore = "CloseStore";

class StorePage : public ComponentT<StorePage> {
 public:
  // --- set in the scene ---
  Popup* popup = nullptr;
  Text* diamondsText = nullptr;   // the diamonds held
  GameObject* rvOffer = nullptr;  // the video offer, shown only while a video is ready
  Text* rvRewardText = nullptr;   // "x 35"
  Button* rvButton = nullptr;
  Text* noVideoText = nullptr;    // said instead while no video is ready
  // Pays a watched video; the game screen's RewordDiamond.
  std::function<void(int)> rewardHandler;

  // Runs once, when the page next closes.
  std::function<void()> onClosed;

  void Open();
  void Close();
  void WatchVideo();
  bool isOpen() const;

 protected:
  void Update() override;

 private:
  void Refresh();
  bool offerDrawn_ = false;
};

}  // namespace qf
