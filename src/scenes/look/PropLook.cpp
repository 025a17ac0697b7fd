#include "scenes/look/PropLook.h"

#include <algorithm>
#include <cmath>

#include "board/Shape.h"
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
  // The fire burns over the middle of the block it was put on (it stands a whole number of
  // cells in, which for a block of even length is half a cell right of the middle).
  float cx = p.x + 0.5f;
  if (const GameObject* block = gameObject().parent())
    if (const Shape* s = block->GetComponent<Shape>()) cx = block->position().x + static_cast<float>(s->len) * 0.5f;
  const Vec2 base = ctx.WorldToScreen({cx, p.y - 0.1f});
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
  // A wide electric glow, a dark edge that keeps the bolt readable over the pale blocks, and
  // the white-hot core on top.
  struct Pass {
    float width;
    float mix;  // how much of the line's own colour
    Color tint;
  };
  const Pass passes[] = {{5.f, 0.f, {0.35f, 0.8f, 1.f, 0.4f}}, {2.2f, 0.f, {0.05f, 0.12f, 0.35f, 0.85f}},
                         {1.f, 1.f, {1, 1, 1, 1}}};
  for (const Pass& ps : passes) {
    const float w = width * ps.width * ppu;
    for (std::size_t i = 1; i < n; ++i) {
      const Vec3 a = bolt->linePositions[i - 1];
      const Vec3 b = bolt->linePositions[i];
      const float k = static_cast<float>(i) / static_cast<float>(n - 1);
      const Color own = Mix(bolt->lineStartColor, bolt->lineEndColor, k);
      Color c = Mix(ps.tint, own, ps.mix);
      c.a = ps.tint.a * own.a;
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
