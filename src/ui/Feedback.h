#pragma once
// The rating popup: five stars, a submit button that wakes once a star is chosen; four or five
// stars open the app's market page, fewer thank the player with a toast.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class Button;
class Popup;
class UiImage;

class Feedback : public ComponentT<Feedback> {
 public:
  Popup* uiPopup = nullptr;
  Button* button = nullptr;
  std::vector<UiImage*> starImages;
  Color unRateColor{0.45f, 0.47f, 0.58f, 1};
  Color ratedColor{1.f, 0.827f, 0.306f, 1};
  int _star = 0;

  void SetStar(int starNum);
  void FeedBack();
  void ShowToast();
};

}  // namespace qf
