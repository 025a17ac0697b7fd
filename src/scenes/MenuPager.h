#pragma once
// The menu's three mode pages side by side: going to a page slides the strip to it, tints the
// backdrop in the mode's theme and marks the mode's tab.
#include <array>

#include "engine/Component.h"

namespace qf {

class BackgroundLook;
class Button;
class RectTransform;

class MenuPager : public ComponentT<MenuPager> {
 public:
  static constexpr float kPageWidth = 1080;
  static constexpr double kSlideSeconds = 0.3;

  RectTransform* strip = nullptr;
  BackgroundLook* background = nullptr;
  std::array<Button*, 3> tabs{};
  // Play starts the mode the settings hold, so it rests while a locked mode's page is shown.
  Button* play = nullptr;
  int page = 0;

  void Show(int index);

 protected:
  // A mode unlocked on its own page makes Play live there and then, not at the next visit.
  void Update() override { UpdatePlay(); }

 private:
  void UpdatePlay();
};

}  // namespace qf
