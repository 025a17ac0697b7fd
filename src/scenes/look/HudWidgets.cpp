/*
 * Four small HUD behaviours that share no state with each other. The two text ones write into the
 * Text beside them, one on each Update from a callback, the other once in Start from the language
 * table. The two drawing ones work out their picture afresh in Emit from engine time, and the
 * burst counts from the moment OnEnable stamped.
 */
#include "scenes/look/HudWidgets.h"

#include <algorithm>
#include <cmath>

#include "data/MasterManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace qf {

void HudTextBinding::Update() {
  if (!source) return;
  if (Text* t = gameObject().GetComponent<Text>()) t->text = source();
}

void HudCaption::Start() {
  Text* t = gameObject().GetComponent<Text>();
  const TextRepo* repo = MasterManager::TextRepo();
  if (t && repo) t->text = repo->GetTextByLabel(label);
}

void HudGlow::Emit(DrawList& out, const RenderContext& ctx) const {
  const UiPlacement p = Place(gameObject(), ctx);
  const ScreenRect& r = p.rect;
  if (r.w <= 0 || r.h <= 0) return;
  // Two breaths a second: noticeable from the corner of the eye, calm enough to aim by.
  const float t = static_cast<float>(engine().timeSeconds());
  // The factor is 4 pi, and the pulse swings between 0.1 and 1, so the ring dims without
  // vanishing.
  const float pulse = 0.55f + 0.45f * std::sin(t * 12.566371f);
  out.Ellipse(r.x, r.y, r.w, r.h, AlphaScaled(color, p.alpha * pulse), width * p.scale);
}

void HudBurst::OnEnable() { born_ = engine().time(); }

void HudBurst::Emit(DrawList& out, const RenderContext& ctx) const {
  const double age = TicksToSeconds(engine().time() - born_);
  // Testing seconds first also keeps the division below away from zero.
  if (seconds <= 0 || age >= seconds) return;
  const float k = static_cast<float>(age / seconds);
  const UiPlacement p = Place(gameObject(), ctx);
  const Vec2 c = p.rect.Center();
  const float fade = 1.f - k;
  if (sparkle) {
    const float s = std::min(p.rect.w, p.rect.h) * (0.4f + 0.4f * std::sin(k * 3.14159265f));
    out.Glyph(c.x - s / 2, c.y - s / 2, s, s, Symbol::Sparkle, AlphaScaled(color, p.alpha * fade));
    return;
  }
  // Halfway through, the ring is 1.3 times the button's size at half alpha.
  const float grow = 0.8f + 1.0f * k;
  const float w = p.rect.w * grow, h = p.rect.h * grow;
  out.Ellipse(c.x - w / 2, c.y - h / 2, w, h, AlphaScaled(color, p.alpha * fade), 10.f * p.scale * fade + 1.f);
}

}  // namespace qf
