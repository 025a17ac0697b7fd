/*
 * Draws the power gauge, its glow and the thunder over the board. Bar and glow both take their
 * place from GaugeBox, the bar through its own object and the glow through its parent, so they
 * stay aligned. The bar reads its charge from the PowerPool beside it at each Emit. Glow and
 * thunder do not look at the charge; they play whenever they are drawn, the glow on engine time
 * and the thunder on its own age, which restarts when it is enabled.
 */
#include "scenes/look/PowerGaugeLook.h"

#include <algorithm>
#include <cmath>

#include "board/PowerPool.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "scenes/look/LookPalette.h"

namespace qf {

namespace {

const Color kGold = Hex("#FFD54F");

// Strikes: when each bolt lands (seconds after the tap) and on which column.
struct Strike {
  double at;
  float column;
};
// Columns are world x, so 2.5 is the middle of the third column. The first two strikes overlap
// from 0.35 to 0.37 s, and the last one ends at 2.32 s.
constexpr Strike kStrikes[] = {{0.05, 2.5f}, {0.35, 5.5f}, {0.8, 1.2f}, {1.2, 6.6f}, {1.6, 3.8f}, {2.0, 4.6f}};
constexpr double kStrikeSeconds = 0.32;

}  // namespace

Box GaugeBox(const GameObject& gauge, const RenderContext& ctx) {
  const BoxCollider2D* hit = gauge.GetComponent<BoxCollider2D>();
  // The empty box has zero width, which is what the Emit methods test before drawing.
  if (!hit) return {};
  const Vec3 p = gauge.position();
  const Vec3 s = gauge.lossyScale();
  // The collider's offset and size are local, so both are scaled into world units. Rotation is not
  // taken into account.
  const float cx = p.x + hit->offset.x * s.x, cy = p.y + hit->offset.y * s.y;
  const float hw = hit->size.x * s.x / 2.f, hh = hit->size.y * s.y / 2.f;
  return WorldBox(ctx, cx - hw, cy - hh, cx + hw, cy + hh);
}

float GaugeFill(int power, int totalPower) {
  if (totalPower <= 0) return 0.f;
  // Overcharge is held at 1, so 7 of 5 still reads as exactly full and the fill >= 1 tests for the
  // gold badge hold.
  return std::clamp(static_cast<float>(power) / static_cast<float>(totalPower), 0.f, 1.f);
}

void PowerGaugeLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const PowerPool* pool = gameObject().GetComponent<PowerPool>();
  const Box bar = GaugeBox(gameObject(), ctx);
  if (!pool || bar.w <= 0.f) return;
  const float r = bar.h / 2.f;
  const float pad = RefPx(ctx, 6.f);

  AddRounded(out, bar, r, Color{0, 0, 0, 0.35f});
  AddRounded(out, bar, r, Color{1, 1, 1, 0.14f}, RefPx(ctx, 3.f));
  const Box inner = Inset(bar, pad);
  const float fill = GaugeFill(pool->power, pool->totalPower);
  // An empty gauge has to skip this, or the minimum width below would show a round blob of charge.
  // With an inner bar of 200 by 20, a fill of 0.05 would be 10 wide and is drawn 20 wide.
  if (fill > 0.f) {
    // A sliver keeps its rounded ends: never narrower than it is tall.
    const Box f{inner.x, inner.y, std::max(inner.w * fill, inner.h), inner.h};
    AddGradient(out, f, inner.h / 2.f, kGaugeFillTop, kGaugeFillBottom);
    AddRounded(out, {f.x + inner.h * 0.3f, f.y + inner.h * 0.12f, f.w - inner.h * 0.6f, inner.h * 0.26f},
               inner.h * 0.13f, Color{1, 1, 1, 0.35f});
  }
  // One notch per charge, so the player can count the combos still needed.
  if (pool->addPower > 0 && pool->totalPower > pool->addPower) {
    // The check for a positive addPower keeps this loop from running forever. A total of 100 in
    // steps of 25 gives notches at 25, 50 and 75, with none on the bar's end.
    for (int k = pool->addPower; k < pool->totalPower; k += pool->addPower) {
      const float x = inner.x + inner.w * static_cast<float>(k) / static_cast<float>(pool->totalPower);
      out.Line(x, inner.y + inner.h * 0.25f, x, inner.bottom() - inner.h * 0.25f, RefPx(ctx, 2.f),
               Color{1, 1, 1, 0.18f});
    }
  }
  const float d = bar.h * 1.5f;
  // Centred on the bar's left edge and half as tall again, so it covers the start of the fill and
  // must be drawn after it.
  const Box badge = Centered(bar.x, bar.cy(), d, d);
  AddEllipse(out, badge, ThemePaletteOf(theme).well);
  AddEllipse(out, badge, fill >= 1.f ? kGold : Color{1, 1, 1, 0.5f}, RefPx(ctx, 4.f));
  AddGlyph(out, Inset(badge, d * 0.2f), Symbol::Thunder, fill >= 1.f ? kGold : Color{1, 1, 1, 0.7f});
}

void GaugeGlowLook::Emit(DrawList& out, const RenderContext& ctx) const {
  // The collider belongs to the parent; without a parent there is nothing to glow around.
  const GameObject* gauge = gameObject().parent();
  if (!gauge) return;
  const Box bar = GaugeBox(*gauge, ctx);
  if (bar.w <= 0.f) return;
  const double now = engine().timeSeconds();
  const float p = Pulse(now, 0.9);
  const float r = bar.h / 2.f;
  // The radius grows by as much as the box, which keeps the ends round and the gap to the bar
  // even.
  AddRounded(out, Inset(bar, -RefPx(ctx, 14.f)), r + RefPx(ctx, 14.f), WithAlpha(kGold, 0.08f + 0.1f * p),
             RefPx(ctx, 10.f));
  AddRounded(out, Inset(bar, -RefPx(ctx, 5.f)), r + RefPx(ctx, 5.f), WithAlpha(kGold, 0.35f + 0.4f * p),
             RefPx(ctx, 5.f));
  // A shimmer runs along the full bar every 1.2 s.
  const float u = static_cast<float>(std::fmod(now, 1.2) / 1.2);
  const float sw = bar.h * 1.2f;
  // The shimmer starts one full width left of the bar and ends just past its right edge, so it
  // slides in and out without popping.
  const float x = bar.x + (bar.w + sw) * u - sw;
  // Cut to the straight part between the rounded ends, where a plain rectangle cannot poke out of
  // the corners.
  const float left = std::max(x, bar.x + r), right = std::min(x + sw, bar.right() - r);
  if (right > left)
    out.Rect(left, bar.y + RefPx(ctx, 6.f), right - left, bar.h - RefPx(ctx, 12.f), Color{1, 1, 1, 0.3f});
}

void ThunderLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const double t = age();
  const Box board = BoardBox(ctx);
  // The sky goes dark, lit up by each strike.
  float light = 0.f;
  // Each strike's light falls from 1 to 0 over its duration. Where two overlap the brighter one
  // counts, so the flash cannot exceed full strength.
  for (const Strike& s : kStrikes)
    if (t >= s.at && t < s.at + kStrikeSeconds)
      light = std::max(light, 1.f - static_cast<float>((t - s.at) / kStrikeSeconds));
  AddRounded(out, Inset(board, -RefPx(ctx, 10.f)), RefPx(ctx, kFrameRadiusPx - kFrameBorderPx),
             Color{0.04f, 0.03f, 0.12f, 0.35f * std::min(1.f, static_cast<float>(t / 0.2))});
  // Squaring makes the flash drop quickly: at half light its alpha is 0.45 times 0.25, about 0.11.
  if (light > 0.f)
    AddRounded(out, Inset(board, -RefPx(ctx, 10.f)), RefPx(ctx, kFrameRadiusPx - kFrameBorderPx),
               Color{1.f, 0.97f, 0.8f, 0.45f * light * light});
  const float cell = ctx.PixelsPerUnit();
  for (const Strike& s : kStrikes) {
    if (t < s.at || t >= s.at + kStrikeSeconds) continue;
    const float v = static_cast<float>((t - s.at) / kStrikeSeconds);
    const Vec2 top = ctx.WorldToScreen({s.column, static_cast<float>(kBoardRows)});
    // The bolt shoots down from the board's top and reaches the bottom after a quarter of the
    // strike, 0.08 s; at v = 0.125 it is halfway.
    const float h = board.h * std::min(1.f, v * 4.f);
    const float w = 1.6f * cell;
    // The gold bolt fades only to 0.3 before it is cut off, while the narrower white core over it
    // fades out completely.
    AddGlyph(out, {top.x - w / 2.f, top.y, w, h}, Symbol::Bolt, WithAlpha(kGold, 1.f - v * 0.7f));
    AddGlyph(out, {top.x - w / 4.f, top.y, w / 2.f, h}, Symbol::Bolt, Color{1, 1, 1, 0.9f * (1.f - v)});
  }
}

}  // namespace qf
