/*
 * Switches the menu between three mode pages: recolours the background and tabs, sets whether play
 * can be pressed, then slides the page strip sideways.
 */
#include "scenes/MenuPager.h"

#include "data/MasterManager.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "scenes/HudParts.h"
#include "scenes/look/BackgroundLook.h"

namespace qf {

void MenuPager::Show(int index) {
  // Keeps the casts to Mode below within 0 to 2.
  if (index < 0 || index > 2) return;
  page = index;
  if (background) background->theme = LookThemeOf(static_cast<Mode>(index));
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i]) tabs[i]->color = static_cast<int>(i) == index ? kHudAccent : HudPaletteOf(static_cast<Mode>(index)).deep;
  UpdatePlay();
  if (!strip) return;
  RectTransform* rt = strip;
  // One page width left per index, so page 2 rests at -2 * kPageWidth.
  const Vec2 to{-kPageWidth * static_cast<float>(index), rt->anchoredPosition.y};
  engine().tweens().Play(tween::Vec2To(
      strip->gameObject(), [rt] { return rt->anchoredPosition; }, [rt](Vec2 v) { rt->anchoredPosition = v; }, to,
      kSlideSeconds));
}

void MenuPager::UpdatePlay() {
  if (!play) return;
  const Settings* settings = MasterManager::Settings();
  // Page 0 is open regardless; without settings, so are the other two.
  const bool open = !settings || page == 0 || (page == 1 ? settings->isRushUnlocked : settings->isMoveUnlocked);
  play->interactable = open;
  play->color = open ? kHudAccent : Color{0.45f, 0.47f, 0.58f, 1};
}

}  // namespace qf
