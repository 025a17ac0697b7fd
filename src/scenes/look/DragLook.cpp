/*
 * Draws the two drag aids from the transforms of their objects: position gives the centre and the
 * x scale gives the width in cells. Both skip drawing when that scale is zero or negative.
 */
#include "scenes/look/DragLook.h"

#include "engine/GameObject.h"
#include "scenes/look/LookGeometry.h"

namespace qf {

namespace {
constexpr float kShadowStroke = 5.f;
}

Color ShadowOutlineColor(ShapeColor color) { return WithAlpha(Mix(BlockColor(color), Color{1, 1, 1, 1}, 0.35f), 0.9f); }

void ShadowLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const GameObject& go = gameObject();
  const Vec3 c = go.position();
  const float half = go.lossyScale().x / 2.f;
  if (half <= 0.f) return;
  const float cell = ctx.PixelsPerUnit();
  // The position is the centre here, not the lower left corner as in BlockLook: x 2.5 with scale 3
  // covers 1 to 4. The same gap inset makes the outline match a resting block.
  const Box box = Inset(WorldBox(ctx, c.x - half, c.y - 0.5f, c.x + half, c.y + 0.5f), kBlockGap * cell / 2.f);
  const float radius = BlockStyleOf(theme).radius * cell;
  const Color base = BlockColor(color);
  AddRounded(out, box, radius, WithAlpha(base, 0.16f));
  AddRounded(out, box, radius, ShadowOutlineColor(color), RefPx(ctx, kShadowStroke));
}

void GuideBarLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const GameObject& go = gameObject();
  const float cx = go.position().x;
  const float half = go.lossyScale().x / 2.f;
  if (half <= 0.f) return;
  const float cell = ctx.PixelsPerUnit();
  // Spans row 0 to the top of the board whatever the object's own y is.
  const Box col = WorldBox(ctx, cx - half, 0.f, cx + half, static_cast<float>(kBoardRows));
  const float gap = kBlockGap * cell / 2.f;
  // Trimmed at the sides alone, so the column keeps its full height.
  const Box b{col.x + gap, col.y, col.w - 2.f * gap, col.h};
  // Brightest at the bottom, where the dragged rows are, fading out towards the top.
  out.Gradient(b.x, b.y, b.w, b.h, 0.2f * cell, Color{1, 1, 1, 0.03f}, Color{1, 1, 1, 0.2f});
  out.Line(b.x, b.y, b.x, b.bottom(), 2.f, Color{1, 1, 1, 0.22f});
  out.Line(b.right(), b.y, b.right(), b.bottom(), 2.f, Color{1, 1, 1, 0.22f});
}

}  // namespace qf
