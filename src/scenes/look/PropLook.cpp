#include "scenes/look/PropLook.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "props/Lightning.h"

namespace qf {

namespace {

Color Mix(Color a, Color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

}  // namespace

void FireLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const Vec3 p = gameObject().position();
  const float ppu = ctx.PixelsPerUnit();
  const float t = static_cast<float>(age());
  // The fire grows in fast and burns until the block it sits on is gone.
  const float grow = std::min(1.f, t / 0.08f);
  const Vec2 base = ctx.WorldToScreen({p.x, p.y - 0.35f});
  const Color outer{1.f, 0.36f, 0.08f, 0.85f};
  const Color inner{1.f, 0.86f, 0.3f, 0.95f};
  // Five tongues of flame, each flickering on its own beat.
  for (int i = 0; i < 5; ++i) {
    const float fi = static_cast<float>(i);
    const float flicker = 0.75f + 0.25f * std::sin(t * (17.f + 3.f * fi) + fi * 1.7f);
    const float w = (0.42f - 0.05f * std::fabs(fi - 2.f)) * ppu * grow;
    const float h = (0.95f - 0.14f * std::fabs(fi - 2.f)) * ppu * grow * flicker;
    const float x = base.x + (fi - 2.f) * 0.2f * ppu;
    out.Ellipse(x - w / 2, base.y - h, w, h, outer);
    out.Ellipse(x - w * 0.3f, base.y - h * 0.62f, w * 0.6f, h * 0.6f, inner);
  }
  const float s = 0.5f * ppu * grow;
  out.Glyph(base.x - s / 2, base.y - s * 1.4f, s, s, Symbol::Flame, Color{1, 1, 1, 0.9f});
}

void LightningLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const Lightning* bolt = gameObject().GetComponent<Lightning>();
  if (!bolt || bolt->linePositions.size() < 2) return;
  const Vec3 o = gameObject().position();
  const float ppu = ctx.PixelsPerUnit();
  const std::size_t n = bolt->linePositions.size();
  for (int pass = 0; pass < 2; ++pass) {
    // The glow first, then the core on top of it.
    const float w = (pass == 0 ? width * 4.f : width) * ppu;
    for (std::size_t i = 1; i < n; ++i) {
      const Vec3 a = bolt->linePositions[i - 1];
      const Vec3 b = bolt->linePositions[i];
      const float k = static_cast<float>(i) / static_cast<float>(n - 1);
      Color c = Mix(bolt->lineStartColor, bolt->lineEndColor, k);
      if (pass == 0) c = {c.r * 0.6f + 0.1f, c.g * 0.7f + 0.2f, 1.f, c.a * 0.35f};
      const Vec2 sa = ctx.WorldToScreen({o.x + a.x, o.y + a.y});
      const Vec2 sb = ctx.WorldToScreen({o.x + b.x, o.y + b.y});
      out.Line(sa.x, sa.y, sb.x, sb.y, w, c);
    }
  }
  // A spark where the bolt lands.
  const Vec3 last = bolt->linePositions[n - 1];
  const Vec2 tip = ctx.WorldToScreen({o.x + last.x, o.y + last.y});
  const float s = 0.45f * ppu;
  out.Glyph(tip.x - s / 2, tip.y - s / 2, s, s, Symbol::Sparkle, bolt->lineEndColor);
}

void StrikeFlashLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const float t = static_cast<float>(age());
  const float pulse = 0.5f + 0.5f * std::cos(t * 9.f);
  const float fadeIn = std::min(1.f, t / 0.1f);
  const Color top{1.f, 0.93f, 0.6f, 0.32f * pulse * fadeIn};
  const Color bottom{1.f, 0.55f, 0.15f, 0.12f * pulse * fadeIn};
  out.Gradient(0, 0, ctx.screenWidth, ctx.screenHeight, 0, top, bottom);
}

}  // namespace qf
