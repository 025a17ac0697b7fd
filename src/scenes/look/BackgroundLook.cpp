/*
 * Draws the backdrop as one gradient over the whole screen with a fixed number of motes on top. No
 * mote is stored: its place, size and phase are hashed from its index, and its motion is computed
 * from the clock, so Emit can stay const and the picture holds steady between frames.
 */
#include "scenes/look/BackgroundLook.h"

#include <algorithm>
#include <cmath>

#include "board/Player.h"
#include "engine/Engine.h"
#include "scenes/look/LookGeometry.h"

namespace qf {

namespace {
constexpr int kMotes = 14;
}

// The level is clamped into steps of 0 to 12, so level 0 or below looks like level 1. Level 7
// gives 6 steps and t = 0.6 * 6 / 12 = 0.3; from level 13 on, t stays at 0.6.
void BackgroundColors(LookTheme theme, int level, Color& top, Color& bottom) {
  const ThemePalette& pal = ThemePaletteOf(theme);
  const int steps = std::clamp(level - 1, 0, kBackgroundDriftLevels - 1);
  const float t = kBackgroundDrift * static_cast<float>(steps) / static_cast<float>(kBackgroundDriftLevels - 1);
  top = Mix(pal.bgTop, pal.bgLateTop, t);
  bottom = Mix(pal.bgBottom, pal.bgLateBottom, t);
}

void BackgroundLook::Emit(DrawList& out, const RenderContext& ctx) const {
  Color top, bottom;
  BackgroundColors(theme, player ? player->level : 1, top, bottom);
  const float w = ctx.screenWidth, h = ctx.screenHeight;
  out.Gradient(0, 0, w, h, 0, top, bottom);

  const ThemePalette& pal = ThemePaletteOf(theme);
  const double now = AmbientSeconds(engine().timeSeconds());
  // Sizes and speeds are tuned for a short side of 1080 pixels and scale with it.
  const float unit = std::min(w, h) / 1080.f;
  for (int i = 0; i < kMotes; ++i) {
    const std::uint64_t s = StableHash(static_cast<std::uint64_t>(i) + 977u);
    const float fx = Unit(s) * w;
    const float fy = Unit(StableHash(s)) * h;
    const float size = (6.f + 14.f * Unit(StableHash(s + 1))) * unit;
    const float phase = Unit(StableHash(s + 2));
    switch (theme) {
      case LookTheme::Classic: {  // stars twinkle in place
        const float a = 0.2f + 0.6f * Pulse(now, 2.5 + 2.0 * phase, phase);
        AddGlyph(out, Centered(fx, fy, size * 1.3f, size * 1.3f), Symbol::Sparkle, WithAlpha(pal.accent, a * 0.8f));
        break;
      }
      case LookTheme::Move: {  // bubbles rise and wrap
        const float speed = (18.f + 22.f * phase) * unit;
        // The remainder runs from 0 to h + 4 sizes, so y goes from 2 sizes below the screen to 2
        // above it. The bubble's radius is 1.2 sizes, which hides the jump back.
        const float y = h - std::fmod(h - fy + static_cast<float>(now) * speed, h + 4.f * size) + 2.f * size;
        const float x = fx + 10.f * unit * std::sin(static_cast<float>(now) * 0.7f + phase * 6.f);
        AddEllipse(out, Centered(x, y, size * 2.4f, size * 2.4f), WithAlpha(pal.accent, 0.22f), 3.f * unit);
        break;
      }
      case LookTheme::Rush: {  // embers drift up and flicker
        const float speed = (30.f + 40.f * phase) * unit;
        // The same wrap with a margin of one size, enough for an ember's halo of radius 0.8 sizes.
        const float y = h - std::fmod(h - fy + static_cast<float>(now) * speed, h + 2.f * size) + size;
        const float a = 0.3f + 0.4f * Pulse(now, 0.9 + phase, phase);
        AddEllipse(out, Centered(fx, y, size * 1.6f, size * 1.6f), WithAlpha(pal.accent, a * 0.25f));
        AddEllipse(out, Centered(fx, y, size * 0.7f, size * 0.7f), WithAlpha(pal.accent, a));
        break;
      }
    }
  }
}

}  // namespace qf
