#pragma once
// The full-screen backdrop: the mode's gradient, drifting a little deeper as the board's level
// climbs, with a few slow motes of the theme (twinkling stars, rising bubbles, embers).
#include "engine/Renderer.h"
#include "scenes/look/LookPalette.h"

namespace qf {

class Player;

// The gradient at `level` (1 is the first): the theme's own at 1, fully drifted from the
// level kBackgroundDriftLevels on.
inline constexpr int kBackgroundDriftLevels = 13;
inline constexpr float kBackgroundDrift = 0.6f;
void BackgroundColors(LookTheme theme, int level, Color& top, Color& bottom);

class BackgroundLook : public RendererT<BackgroundLook> {
 public:
  LookTheme theme = LookTheme::Classic;
  const Player* player = nullptr;  // its level tints the gradient

  BackgroundLook() { layer = RenderLayer::Background; }
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
