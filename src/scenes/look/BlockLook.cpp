/*
 * Draws one block from its Shape, its skeleton's current clip and the look's theme. Emit first
 * settles the shared alpha, then the clip's motion, and only then derives body, symbol, eyes and
 * gift from the moved box, so they all shift and squash together. Commands are added back to
 * front, which makes their order part of the result. No animation state is stored here: motion
 * comes from the clip's elapsed time, while blinks and idle pulses come from engine time and a
 * hash of the object id.
 */
#include "scenes/look/BlockLook.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "board/Marks.h"
#include "board/Player.h"
#include "board/Shape.h"
#include "board/ShapeHelper.h"
#include "scenes/look/BlockClips.h"
#include "scenes/look/LookGeometry.h"

namespace qf {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
const Color kGiftRed = Hex("#D64550");
const Color kFlashGlow = Hex("#FFD54F");
const Color kAimGlow = Hex("#FFF6C2");
constexpr double kBlinkSeconds = 0.14;
constexpr double kDoubleBlinkAt = 0.26;

// Where the clip puts the block: a sideways offset and a squash kept standing on its bottom.
struct Motion {
  float dx = 0;  // in cells
  float sx = 1, sy = 1;
};

// Both motions carry a factor of 1 - u and clamp u at 1, so a clip that has run past its length
// leaves the block at rest. Any other clip yields the neutral Motion.
Motion MotionOf(const std::string& clip, double elapsed) {
  Motion m;
  if (clip == "shake") {
    const float u = static_cast<float>(std::min(elapsed / kShakeSeconds, 1.0));
    // Three full swings over the clip, starting at 0.07 cells of reach and fading to nothing.
    m.dx = 0.07f * std::sin(u * 2.f * kPi * 3.f) * (1.f - u);
  } else if (clip == "drop") {
    // Squash on landing, spring back into a short stretch, settle.
    const float u = static_cast<float>(std::min(elapsed / kDropSeconds, 1.0));
    // A quarter of the way in, k is 0.75, giving a height of 0.88 and a width of 1.06; at three
    // quarters k is -0.25, giving 1.04 and 0.98.
    const float k = std::sin(u * 2.f * kPi) * (1.f - u);
    m.sy = 1.f - 0.16f * k;
    m.sx = 1.f + 0.08f * k;
  }
  return m;
}

void Highlight(DrawList& out, const Box& box, float cell, float radius, const BlockStyle& st, float alpha) {
  const Color c = WithAlpha(kWhite, st.highlightAlpha * alpha);
  switch (st.highlight) {
    case BlockHighlight::Band:
      AddRounded(out, {box.x + 0.08f * cell, box.y + 0.06f * cell, box.w - 0.16f * cell, 0.22f * cell}, 0.11f * cell,
                 c);
      break;
    case BlockHighlight::Gloss:
      // The 40% cap matters on a one-cell block: about 0.94 cells wide, it gets a gloss of 0.38
      // cells instead of 0.42.
      AddEllipse(out, {box.x + 0.12f * cell, box.y + 0.08f * cell, std::min(0.42f * cell, box.w * 0.4f), 0.2f * cell},
                 c);
      break;
    case BlockHighlight::Edge:
      AddRounded(out, {box.x + radius * 0.7f, box.y + 0.035f * cell, box.w - 1.4f * radius, 0.06f * cell},
                 0.03f * cell, c);
      break;
  }
}

void Eyes(DrawList& out, float cx, float cy, float cell, float spacing, float openness, float alpha) {
  const float w = 0.11f * cell;
  // The floor keeps a shut eye visible as a thin line: openness 0.1 would give 0.016 cells, so
  // 0.025 is used.
  const float h = std::max(0.16f * cell * openness, 0.025f * cell);
  for (float side : {-1.f, 1.f}) {
    const Box eye = Centered(cx + side * spacing, cy, w, h);
    AddEllipse(out, eye, Faded(kEyeColor, alpha));
    if (openness > 0.5f)
      AddEllipse(out, Centered(eye.x + 0.66f * w, eye.y + 0.3f * h, 0.045f * cell, 0.045f * cell),
                 WithAlpha(kWhite, 0.9f * alpha));
  }
}

void Gift(DrawList& out, float cx, float cy, float size, float alpha) {
  AddEllipse(out, Centered(cx, cy, size, size), WithAlpha(kWhite, 0.95f * alpha));
  AddGlyph(out, Centered(cx, cy, size * 0.72f, size * 0.72f), Symbol::Gift, Faded(kGiftRed, alpha));
}

}  // namespace

float BlockEyeOpenness(std::uint64_t objectId, double now, const std::string& clip) {
  if (clip == "shake") return 0.35f;  // a wince while the row goes
  if (clip == "light") return 1.f;
  if (clip != "pink1still") return 1.f;
  // Hashing the id gives each block a fixed rhythm without storing anything: a period from 2.8 up
  // to 5.4 seconds. The second hash keeps the offset from simply following the period.
  const std::uint64_t h = StableHash(objectId);
  const double period = 2.8 + 2.6 * static_cast<double>(Unit(h));
  const double offset = period * static_cast<double>(Unit(StableHash(h)));
  const double phase = std::fmod(now + offset, period);
  if (phase < kBlinkSeconds) return 0.1f;
  // Blocks with an odd hash blink twice, shut for the first 0.14 seconds of the period and again
  // from 0.26 to 0.40.
  if ((h & 1u) && phase >= kDoubleBlinkAt && phase < kDoubleBlinkAt + kBlinkSeconds) return 0.1f;
  return 1.f;
}

void BlockLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const GameObject& go = gameObject();
  const Shape* shape = go.GetComponent<Shape>();
  if (!shape) return;
  float alpha = 1.f;
  if (materials && !materials->shapeMaterials.empty()) alpha = std::clamp(materials->shapeMaterials[0].a, 0.f, 1.f);
  if (alpha <= 0.f) return;

  // A length below 1 would break the division by len further down.
  const int len = std::max(1, shape->len);
  const float cell = ctx.PixelsPerUnit();
  const BlockStyle& st = BlockStyleOf(theme);
  const double now = engine().timeSeconds();
  const SkeletonAnimation* skel = shape->Animation();
  // Static, so it outlives the reference bound to it when the shape has no skeleton.
  static const std::string kNoClip;
  const std::string& clip = skel ? skel->current() : kNoClip;
  const double elapsed = skel ? skel->elapsed() : 0.0;

  const Vec3 p = go.position();
  // Half the gap comes off each side, so two neighbours together leave the whole of it.
  Box box = Inset(WorldBox(ctx, p.x, p.y, p.x + static_cast<float>(len), p.y + 1.f), kBlockGap * cell / 2.f);
  const Motion m = MotionOf(clip, elapsed);
  box.x += m.dx * cell;
  if (m.sx != 1.f || m.sy != 1.f) {
    const float w = box.w * m.sx, h = box.h * m.sy;
    // Screen y grows downwards, so taking the new height off the old bottom keeps the block
    // standing while its top moves.
    box = {box.cx() - w / 2.f, box.bottom() - h, w, h};
  }
  const float radius = st.radius * cell;
  const float lip = st.lip * cell * m.sy;
  const std::uint64_t seed = StableHash(go.id());

  Color base = BlockColor(shape->color);
  const bool flash = shape->color == ShapeColor::Flash;
  const float flashPulse = flash ? Pulse(now, 1.4, Unit(seed)) : 0.f;
  if (flash) base = Mix(base, kWhite, 0.22f * flashPulse);

  // Back to front: silhouette (the lip's colour), body, highlight, then what sits on the body.
  AddRounded(out, box, radius, Faded(Shade(base, st.lipShade), alpha));
  // Stopping short by the lip leaves the silhouette's darker colour showing below the body.
  const Box body{box.x, box.y, box.w, box.h - lip};
  AddGradient(out, body, radius, Faded(Mix(base, st.topTint, st.topTintAmount), alpha), Faded(base, alpha));
  Highlight(out, box, cell, radius, st, alpha);

  const float cellW = box.w / static_cast<float>(len);
  const bool single = len == 1;
  const float symbolSize = (single ? 0.36f : 0.42f) * cell * m.sy;
  // In a single cell the symbol sits lower and the eyes higher, since both share the same column.
  const float symbolY = body.y + body.h * (single ? 0.64f : 0.54f);
  const Box symbol = Centered(box.x + cellW / 2.f, symbolY, symbolSize, symbolSize);
  AddGlyph(out, {symbol.x, symbol.y + 0.02f * cell, symbol.w, symbol.h}, BlockSymbol(shape->color),
           Color{0, 0, 0, 0.18f * alpha});
  AddGlyph(out, symbol, BlockSymbol(shape->color), Faded(BlockSymbolColor(shape->color), alpha));

  Eyes(out, box.cx(), body.y + body.h * (single ? 0.27f : 0.34f), cell, single ? 0.13f * cell : 0.12f * cell,
       BlockEyeOpenness(go.id(), now, clip), alpha);

  if (!flash) {
    // A Flash block never shows a gift, even with an active child. On a single block the badge
    // moves to the top right corner, reaching 0.04 cells past the box, which leaves symbol and
    // eyes uncovered.
    const GameObject* gift = go.FindChild("gift");
    if (gift && gift->activeSelf()) {
      if (single)
        Gift(out, box.right() - 0.13f * cell, box.y + 0.13f * cell, 0.34f * cell, alpha);
      else
        Gift(out, box.x + cellW * (static_cast<float>(len) - 0.5f), symbolY, 0.46f * cell, alpha);
    }
  }

  // Outlines go last so nothing covers them.
  if (flash) {
    const float d = RefPx(ctx, 3.f);
    AddRounded(out, Inset(box, -d), radius + d, WithAlpha(kFlashGlow, (0.2f + 0.45f * flashPulse) * alpha),
               RefPx(ctx, 4.f));
  }
  // With no board set the step can't be checked, so every marked block glows.
  if (const int mark = TutorialMark(go); mark > 0 && (!board || (board->isNeedtutorial && board->guidsteps == mark))) {
    // The block the tutorial asks for now breathes a soft light; the marks of later steps wait.
    const float g = Pulse(now, 1.2);
    const float d = RefPx(ctx, 6.f);
    AddRounded(out, Inset(box, -d), radius + d, WithAlpha(kWhite, (0.25f + 0.35f * g) * alpha), RefPx(ctx, 5.f));
  }
  if (clip == "light") {
    // Timed from the clip's start rather than engine time, so the light rises from zero whenever
    // the clip begins.
    const float g = Pulse(elapsed, kLightSeconds);
    const float d = RefPx(ctx, 4.f);
    AddRounded(out, body, radius, WithAlpha(kWhite, 0.14f * g * alpha));
    AddRounded(out, Inset(box, -d), radius + d, WithAlpha(kAimGlow, (0.55f + 0.45f * g) * alpha),
               RefPx(ctx, 4.f + 4.f * g));
  }
}

}  // namespace qf
