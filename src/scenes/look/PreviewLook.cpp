#include "scenes/look/PreviewLook.h"

#include "engine/GameObject.h"
#include "scenes/look/LookGeometry.h"

namespace qf {

void PreviewLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const GameObject& go = gameObject();
  const Vec3 p = go.position();
  const float len = go.lossyScale().x;
  if (len <= 0.f) return;
  const float cell = ctx.PixelsPerUnit();
  const float half = kPreviewPillHeight / 2.f;
  const Box pill = WorldBox(ctx, p.x, p.y - half, p.x + len, p.y + half);
  const float gap = kBlockGap * cell / 2.f;
  const Box b{pill.x + gap, pill.y, pill.w - 2.f * gap, pill.h};
  // A hint of the theme's frame colour keeps the neutral pills in the same family.
  const Color tint = Mix(Color{0.86f, 0.88f, 0.96f, 1.f}, ThemePaletteOf(theme).frame, 0.25f);
  AddRounded(out, b, b.h / 2.f, WithAlpha(tint, 0.32f));
}

}  // namespace qf
