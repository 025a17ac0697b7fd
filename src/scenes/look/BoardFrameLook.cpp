#include "scenes/look/BoardFrameLook.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "scenes/look/LookGeometry.h"

namespace qf {

void BoardWellLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const ThemePalette& pal = ThemePaletteOf(theme);
  const float cell = ctx.PixelsPerUnit();
  const Box well = WellBox(ctx);
  const float radius = RefPx(ctx, kFrameRadiusPx - kFrameBorderPx);
  AddRounded(out, well, radius, pal.well);
  // Every other column a shade lighter, so the eye can follow a lane while dragging.
  for (int c = 1; c < kBoardColumns; c += 2) {
    const float left = static_cast<float>(c);
    const Box lane = WorldBox(ctx, left, 0.f, left + 1.f, static_cast<float>(kBoardRows));
    out.Rect(lane.x, lane.y, lane.w, lane.h, Color{1, 1, 1, 0.03f});
  }
  // The frame's lip casts a little shade into the top of the well.
  out.Gradient(well.x, well.y, well.w, 0.45f * cell, radius, Color{0, 0, 0, 0.28f}, Color{0, 0, 0, 0});
}

FrameSignal BoardFrameLook::signal() const {
  const Animator* a = gameObject().GetComponent<Animator>();
  if (!a) return FrameSignal::Normal;
  const std::string clip = a->currentClip();
  if (clip == "Redlight") return FrameSignal::Red;
  if (clip == "Bluelight") return FrameSignal::Blue;
  return FrameSignal::Normal;
}

void BoardFrameLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const ThemePalette& pal = ThemePaletteOf(theme);
  const Box frame = FrameBox(ctx);
  const float border = RefPx(ctx, kFrameBorderPx);
  const float radius = RefPx(ctx, kFrameRadiusPx);
  const double now = engine().timeSeconds();
  const FrameSignal s = signal();

  // A soft drop shadow lifts the frame off the background.
  AddRounded(out, Inset(frame, -RefPx(ctx, 4.f)), radius + RefPx(ctx, 4.f), Color{0, 0, 0, 0.22f}, RefPx(ctx, 5.f));
  Color ring = WithAlpha(pal.frame, 0.92f);
  if (s != FrameSignal::Normal) {
    const bool red = s == FrameSignal::Red;
    const Color glow = red ? kFrameRed : kFrameBlue;
    // The warning breathes slowly; the combo flash flickers fast.
    const float p = red ? Pulse(now, 0.8) : Pulse(now, 0.24);
    ring = Mix(glow, Color{1, 1, 1, 1}, 0.18f * p);
    AddRounded(out, Inset(frame, -RefPx(ctx, 16.f)), radius + RefPx(ctx, 16.f), WithAlpha(glow, 0.08f + 0.12f * p),
               RefPx(ctx, 10.f));
    AddRounded(out, Inset(frame, -RefPx(ctx, 6.f)), radius + RefPx(ctx, 6.f), WithAlpha(glow, 0.22f + 0.28f * p),
               RefPx(ctx, 7.f));
  }
  AddRounded(out, frame, radius, ring, border);
  // A thin bright line on the ring's inner edge reads as a bevel.
  AddRounded(out, Inset(frame, border - RefPx(ctx, 2.f)), radius - border + RefPx(ctx, 2.f), Color{1, 1, 1, 0.2f},
             RefPx(ctx, 2.f));
}

}  // namespace qf
