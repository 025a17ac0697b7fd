#pragma once
// A named popup: a backdrop over the whole screen and a card that grows in from 85 % over
// 0.2 s and shrinks out the same way, fading with it. Callers fill its label slots and button
// slots in slot order, may replace the handlers of its three events, and then show it at once
// (Show) or hand it to the PopupManager, which queues it or shows it as `queue` says.
//
// The popup's object is the full-screen layer; it stays inactive while hidden. A modal popup's
// backdrop takes every press while the popup is up; a notice (modal false) draws no backdrop,
// lets presses through and may hide by itself after `autoHideSeconds`.
//
// Slots point at elements inside this popup; a popup is built in its scene, not cloned.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/PopupEvent.h"
#include "engine/ui/UiLayout.h"

namespace qf {

class Button;
class Text;

enum class PopupState { Hidden, Showing, Shown, Hiding };

inline constexpr float kPopupHiddenScale = 0.85f;
inline constexpr double kPopupAnimSeconds = 0.2;
inline constexpr float kPopupBackdropAlpha = 0.6f;

class Popup : public UiRendererT<Popup> {
 public:
  Popup() { layer = RenderLayer::Popup; }

  std::string popupName;  // fetched by this name; empty means the object's name
  std::vector<Text*> labelSlots;
  std::vector<Button*> buttonSlots;
  bool queue = true;
  bool modal = true;
  double autoHideSeconds = 0;  // 0: stays until hidden
  GameObject* card = nullptr;  // what grows and fades; null means the popup's own object
  // A cover is a full-screen page from outside the game (an advert): it is drawn over every
  // layer and, while it is up, the popup queue waits behind it, so nothing the game queues
  // meanwhile comes up beneath it unseen.
  bool cover = false;
  PopupEvent showStarted;
  PopupEvent hideStarted;
  PopupEvent hideFinished;

  const std::string& name() const;
  PopupState state() const { return state_; }
  bool visible() const { return state_ != PopupState::Hidden; }
  float reveal() const { return reveal_; }  // 0 hidden ... 1 fully shown

  // A slot that does not exist is ignored, as an unfilled slot in the scene would be.
  void SetLabel(std::size_t slot, std::string text);
  void SetLabels(const std::vector<std::string>& texts);
  void SetButtonHandler(std::size_t slot, std::function<void()> handler);

  // Showing a popup that is up restarts its auto-hide wait and nothing else; showing one that
  // is on its way out turns it round.
  void Show();
  void Hide();
  // A popup growing in stands at full size at once: for a picture that is painted once and
  // then left alone (the window going to the background).
  void FinishShowing();

  void Emit(DrawList& out, const RenderContext& ctx) const override;

 private:
  void Animate(float to, std::function<void()> done);
  void SetReveal(float v);
  void ScheduleAutoHide();
  void RaiseToPopupLayer();
  // A notice coming up is drawn under the cards already up: it may pass over the screen, never
  // over a card the player is reading.
  void KeepCardsAbove();

  PopupState state_ = PopupState::Hidden;
  float reveal_ = 0;
  std::uint64_t animSerial_ = 0;
};

// The first popup of that name in the scene, shown or not; nullptr when there is none.
Popup* FindPopup(const Scene& scene, const std::string& name);

}  // namespace qf
