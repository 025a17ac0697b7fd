/*
 * Draws two short effects as pure functions of their age. TimedLook stamps the engine time when it
 * is enabled, and each Emit derives positions, sizes and fades from the time since then. Once its
 * time is up an effect draws nothing, but its object is not removed here.
 */
#include "scenes/look/EffectLook.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "scenes/look/LookGeometry.h"
#include "scenes/look/LookPalette.h"

namespace qf {

namespace {

constexpr double kSweepSeconds = 0.3;
constexpr double kSweepFadeEnd = 0.6;
constexpr int kSparkles = 7;
constexpr double kSparkleEnd = 0.95;
constexpr double kBurstSeconds = 1.2;
constexpr int kRays = 10;
const Color kGold = Hex("#FFD54F");
const Color kHalo = Hex("#FFF3C4");

float Clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

}  // namespace

// Enabling the component again restarts the effect from age zero.
void TimedLook::OnEnable() { bornAt_ = engine().time(); }

double TimedLook::age() const { return TicksToSeconds(engine().time() - bornAt_); }

void RowClearLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const double t = age();
  const Vec3 p = gameObject().position();
  const float cell = ctx.PixelsPerUnit();
  const float half = static_cast<float>(kBoardColumns) / 2.f;
  const Box row = WorldBox(ctx, p.x - half, p.y, p.x + half, p.y + 1.f);

  if (t < kSweepFadeEnd) {
    const float u = Clamp01(t / kSweepSeconds);
    // Stays 0 while the bar sweeps, then climbs to 1 at 0.6 seconds: at t = 0.45 it is 0.5, which
    // leaves the bar an alpha of 0.425.
    const float fade = Clamp01((t - kSweepSeconds) / (kSweepFadeEnd - kSweepSeconds));
    const float a = 0.85f * (1.f - fade);
    const float barH = 0.72f * cell;
    // Never narrower than it is high, so the bar begins as a round dot instead of a sliver.
    const Box bar{row.x, row.cy() - barH / 2.f, std::max(row.w * u, barH), barH};
    AddRounded(out, bar, barH / 2.f, Color{1, 1, 1, a});
    if (u < 1.f) AddEllipse(out, Centered(bar.right(), row.cy(), 0.5f * cell, 1.1f * cell), Color{1, 1, 1, a * 0.6f});
  }

  const std::uint64_t seed = StableHash(gameObject().id());
  for (int i = 0; i < kSparkles; ++i) {
    const std::uint64_t s = StableHash(seed + static_cast<std::uint64_t>(i));
    // One sparkle per seventh of the row, shifted by at most 0.3 of a slot, so they look scattered
    // yet neither bunch up nor leave the row.
    const float fx = (static_cast<float>(i) + 0.5f + (Unit(s) - 0.5f) * 0.6f) / kSparkles;
    // Each sparkle leaves once the sweep has passed it.
    const double start = kSweepSeconds * fx;
    if (t < start || t >= kSparkleEnd) continue;
    const float v = Clamp01((t - start) / (kSparkleEnd - start));
    const float rise = (1.2f + 0.8f * Unit(StableHash(s))) * v * cell;
    const float size = 0.34f * (1.f - 0.5f * v) * cell;
    AddGlyph(out, Centered(row.x + fx * row.w, row.cy() - rise, size, size), Symbol::Sparkle,
             WithAlpha(i % 2 ? kGold : Color{1, 1, 1, 1}, 1.f - v));
  }
}

void ComboBurstLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const double t = age();
  if (t >= kBurstSeconds) return;
  const Vec3 p = gameObject().position();
  // Half a unit up from the object's position, the middle of a cell whose bottom is at p.y.
  const Vec2 c = ctx.WorldToScreen({p.x, p.y + 0.5f});
  const float cell = ctx.PixelsPerUnit();
  // Full strength until 0.9 seconds, then a linear fade to nothing at 1.2.
  const float fade = t > kBurstSeconds - 0.3 ? Clamp01((kBurstSeconds - t) / 0.3) : 1.f;
  const float tf = static_cast<float>(t);

  // The rays live for the first half second: they move outward from 0.35 to 0.95 of a cell while
  // shrinking from 0.6 to 0.05 in length, thinning and fading out.
  const float v = Clamp01(t / 0.5);
  for (int i = 0; i < kRays; ++i) {
    const float ang = static_cast<float>(i) * 2.f * kPi / kRays + tf * 0.7f;
    const float r0 = (0.35f + 0.6f * v) * cell;
    const float r1 = r0 + 0.55f * (1.f - v) * cell + 0.05f * cell;
    out.Line(c.x + r0 * std::cos(ang), c.y + r0 * std::sin(ang), c.x + r1 * std::cos(ang), c.y + r1 * std::sin(ang),
             RefPx(ctx, 6.f) * (1.f - 0.6f * v), WithAlpha(kGold, (1.f - v) * fade));
  }
  // The star pops up to size in 0.12 seconds, and the sine keeps it throbbing afterwards.
  const float grow = Clamp01(t / 0.12);
  const float size = (0.95f + 0.12f * std::sin(tf * 12.f)) * cell * grow;
  AddEllipse(out, Centered(c.x, c.y, size * 1.7f, size * 1.7f), WithAlpha(kHalo, 0.12f * fade));
  AddEllipse(out, Centered(c.x, c.y, size * 1.2f, size * 1.2f), WithAlpha(kHalo, 0.16f * fade));
  AddGlyph(out, Centered(c.x, c.y, size, size), Symbol::Star, WithAlpha(kGold, fade));
  AddGlyph(out, Centered(c.x, c.y, size * 0.45f, size * 0.45f), Symbol::Star, Color{1, 1, 1, 0.9f * fade});
  for (int i = 0; i < 4; ++i) {
    // Four sparkles a quarter turn apart circle at 5 radians a second, just under one full turn in
    // the effect's life.
    const float ang = tf * 5.f + static_cast<float>(i) * kPi / 2.f;
    const float r = 0.8f * cell;
    AddGlyph(out, Centered(c.x + r * std::cos(ang), c.y + r * std::sin(ang), 0.26f * cell, 0.26f * cell),
             Symbol::Sparkle, Color{1, 1, 1, fade});
  }
}

}  // namespace qf
