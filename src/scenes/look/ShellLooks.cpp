/*
 * Draws each picture from plain shapes, computed anew on every Emit from the object's placed
 * rectangle. The Emit methods share one pattern: Place gives rectangle and alpha, an invisible
 * object returns early, and shapes are then added back to front with p.alpha multiplied into their
 * colours. Movement comes from the object's angle, the engine clock, the skeleton or the animator,
 * so nothing is stored here between frames. ToggleStateText differs: it draws nothing itself and
 * only rewrites the string of the Text beside it.
 */
#include "scenes/look/ShellLooks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/MasterManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/look/LookGeometry.h"

namespace qf {

namespace {

// TitleLook indexes this table, kBlockSymbols and its own list of lengths with the same counter,
// so the three must keep the same number of entries.
const std::array<Color, 5> kBlockColours = {Hex("#009E73"), Hex("#F0E442"), Hex("#0072B2"), Hex("#CC79A7"),
                                            Hex("#D55E00")};
const std::array<Symbol, 5> kBlockSymbols = {Symbol::Leaf, Symbol::Star, Symbol::Drop, Symbol::Heart, Symbol::Flame};
}  // namespace

void SpinnerLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const UiPlacement p = Place(gameObject(), ctx);
  if (p.rect.w <= 0 || p.alpha <= 0) return;
  const Vec2 c = p.rect.Center();
  // The ring's radius plus half of the largest dot is 0.38 + 0.08 = 0.46 of the shorter side, so
  // the ring stays inside the rectangle at any angle.
  const float radius = std::min(p.rect.w, p.rect.h) * 0.38f;
  const float dot = std::min(p.rect.w, p.rect.h) * 0.16f;
  // Screen y is down, so a falling z angle (the loader's clockwise step) turns the ring clockwise.
  const float turn = -gameObject().localEulerAngles().z * kPi / 180.f;
  for (int i = 0; i < 8; ++i) {
    // Dot 0 starts at the top (-90 degrees) and each later dot trails 45 degrees counter-clockwise
    // behind it. A z angle of -45 gives a turn of +45 degrees, which moves dot 0 to the upper
    // right.
    const float a = turn - static_cast<float>(i) * kPi / 4.f - kPi / 2.f;
    // Falls from 1 for the leading dot to 2/9 for the last, so the tail never vanishes; the size
    // shrinks with it to 0.65 of a full dot.
    const float fade = 1.f - static_cast<float>(i) / 9.f;
    const float s = dot * (0.55f + 0.45f * fade);
    out.Ellipse(c.x + radius * std::cos(a) - s / 2, c.y + radius * std::sin(a) - s / 2, s, s,
                AlphaScaled(color, p.alpha * fade));
  }
}

void TitleLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const UiPlacement p = Place(gameObject(), ctx);
  const ScreenRect& r = p.rect;
  if (r.w <= 0 || p.alpha <= 0) return;
  // Five blocks of lengths 1, 2, 1, 3, 1 in one row, like a row about to clear.
  const std::array<int, 5> lens = {1, 2, 1, 3, 1};
  // The lengths add up to 8 cells, so the row fills the width exactly; change the divisor together
  // with them. At a width of 800 a cell is 100, and the block of length 2 is drawn 192 wide,
  // leaving a gap of 8.
  const float cell = r.w / 8.f;
  const float rowH = cell * 0.9f;
  float x = r.x;
  for (std::size_t i = 0; i < lens.size(); ++i) {
    const float w = cell * static_cast<float>(lens[i]) - cell * 0.08f;
    const Color c = kBlockColours[i];
    // The dark body shows only in the lowest tenth, below the gradient, and reads as the block's
    // thick lower edge.
    out.RoundedRect(x, r.y + r.h - rowH, w, rowH, rowH * 0.2f, AlphaScaled(RgbScaled(c, 0.7f), p.alpha));
    out.Gradient(x, r.y + r.h - rowH, w, rowH * 0.9f, rowH * 0.2f, AlphaScaled(RgbScaled(c, 1.15f), p.alpha),
                 AlphaScaled(c, p.alpha));
    const float g = rowH * 0.5f;
    out.Glyph(x + rowH * 0.25f, r.y + r.h - rowH + rowH * 0.2f, g, g, kBlockSymbols[i],
              AlphaScaled(Color{1, 1, 1, 0.9f}, p.alpha));
    x += cell * static_cast<float>(lens[i]);
  }
  // What is left above the row, less a margin of a fifth of its height. It is positive only while
  // the rectangle is taller than 0.135 of its width.
  const float textH = r.h - rowH * 1.2f;
  out.Text(r.x + 4, r.y + 6, r.w, textH, title, textH * 0.8f, AlphaScaled(Color{0, 0, 0, 0.35f}, p.alpha), 1, true);
  out.Text(r.x, r.y, r.w, textH, title, textH * 0.8f, AlphaScaled(Color{1, 1, 1, 1}, p.alpha), 1, true);
}

void MenuCharacterLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const UiPlacement p = Place(gameObject(), ctx);
  const ScreenRect& r = p.rect;
  if (r.w <= 0 || p.alpha <= 0) return;
  const double t = engine().timeSeconds();
  const bool greeting = skeleton && skeleton->current() == "interactive";
  const double e = skeleton ? skeleton->elapsed() : t;
  // Breathing while idle; three hops while greeting.
  const float squash = greeting ? 0.f : 0.03f * static_cast<float>(std::sin(AmbientSeconds(t) * 2.4));
  // One half-wave of the sine is one hop, lasting 3.5 / 8.1 = 0.43 s; fabs turns the negative
  // halves into hops as well, so the body never sinks into the ground. The peak is 0.12 of the
  // rectangle's height.
  const float hop = greeting ? static_cast<float>(std::fabs(std::sin(e * 2.7 * kPi / 3.5 * 3))) * r.h * 0.12f : 0.f;
  const float w = r.w * 0.78f * (1.f + squash), h = r.h * 0.62f * (1.f - squash);
  // Measured up from a ground line at 0.9 of the height, so the feet stay put while breathing
  // changes h, and only the hop lifts them.
  const float x = r.x + (r.w - w) / 2, y = r.y + r.h * 0.9f - h - hop;
  // Its shadow on the ground shrinks as it hops.
  const float sw = w * (0.9f - hop / r.h);
  out.Ellipse(r.x + (r.w - sw) / 2, r.y + r.h * 0.88f, sw, r.h * 0.06f, AlphaScaled(Color{0, 0, 0, 0.3f}, p.alpha));
  const float rad = std::min(w, h) * 0.22f;
  out.RoundedRect(x, y, w, h, rad, AlphaScaled(RgbScaled(body, 0.7f), p.alpha));
  out.Gradient(x, y, w, h * 0.93f, rad, AlphaScaled(RgbScaled(body, 1.2f), p.alpha), AlphaScaled(body, p.alpha));
  out.RoundedRect(x + w * 0.12f, y + h * 0.08f, w * 0.76f, h * 0.1f, h * 0.05f,
                  AlphaScaled(Color{1, 1, 1, 0.25f}, p.alpha));
  // Eyes: blinking now and then, wide and happy while greeting.
  const float blink = static_cast<float>(std::fmod(t + static_cast<double>(id() % 7), 4.0)) < 0.12 ? 0.15f : 1.f;
  // The blink takes the first 0.12 s of a 4 s cycle, shifted by the component's id so that
  // neighbours need not blink together. Greeting ignores it.
  const float ew = w * 0.16f, eh = h * 0.26f * (greeting ? 1.1f : blink);
  for (int side = 0; side < 2; ++side) {
    const float ex = x + w * (side == 0 ? 0.28f : 0.56f);
    // Half of the lost height is added on top, so the eye closes towards its middle rather than
    // its upper edge.
    const float ey = y + h * 0.3f + (h * 0.26f - eh) / 2;
    out.Ellipse(ex, ey, ew, eh, AlphaScaled(Color{1, 1, 1, 1}, p.alpha));
    out.Ellipse(ex + ew * 0.3f, ey + eh * 0.35f, ew * 0.45f, eh * 0.45f, AlphaScaled(Color{0.1f, 0.1f, 0.15f, 1}, p.alpha));
  }
  // Mouth: a smile, open while greeting.
  const float mw = w * 0.26f, mh = greeting ? h * 0.16f : h * 0.06f;
  out.RoundedRect(x + (w - mw) / 2, y + h * 0.66f, mw, mh, mh / 2, AlphaScaled(Color{0.2f, 0.08f, 0.1f, 0.85f}, p.alpha));
  if (greeting) {
    // A waving arm.
    const float a = static_cast<float>(std::sin(e * 10)) * 0.5f;
    // The arm starts at the body's right side. Its angle swings between -1.3 and -0.3 radians, and
    // as screen y points down, negative angles keep the hand above the shoulder.
    const float ax = x + w, ay = y + h * 0.45f;
    out.Line(ax, ay, ax + std::cos(a - 0.8f) * w * 0.25f, ay + std::sin(a - 0.8f) * w * 0.25f, w * 0.07f,
             AlphaScaled(body, p.alpha));
  }
}

void LockCoverLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const UiPlacement p = Place(gameObject(), ctx);
  const ScreenRect& r = p.rect;
  if (r.w <= 0 || p.alpha <= 0) return;
  const std::string state = animator ? animator->state() : std::string();
  out.RoundedRect(r.x, r.y, r.w, r.h, 40 * p.scale, AlphaScaled(Color{0.16f, 0.17f, 0.22f, 0.82f}, p.alpha));
  const double t = engine().timeSeconds();
  // About 6.4 swings a second, up to 14 units to either side before scaling.
  const float jiggle = state == "Shake" ? static_cast<float>(std::sin(t * 40)) * 14.f * p.scale : 0.f;
  const float s = std::min(r.w, r.h) * 0.32f;
  const float lift = state == "Open" ? s * 0.3f : 0.f;
  out.Glyph(r.x + (r.w - s) / 2 + jiggle, r.y + r.h * 0.15f - lift, s, s, Symbol::Lock,
            AlphaScaled(Color{1, 0.83f, 0.31f, 1}, p.alpha));
}

// Polls on every Update instead of listening for changes, so a flipped switch shows its new word
// without any event. While the text, the switch or the repo is absent, the old word stays.
void ToggleStateText::Update() {
  Text* text = gameObject().GetComponent<Text>();
  const TextRepo* repo = MasterManager::TextRepo();
  if (!text || !toggle || !repo) return;
  text->text = repo->GetTextByLabel(toggle->isOn() ? onLabel : offLabel);
}

// Unlike the other looks, this one does not return on an empty rectangle: a window of no size
// leaves no hole, and the bands then cover the whole screen.
void TutorialShadeLook::Emit(DrawList& out, const RenderContext& ctx) const {
  const UiPlacement p = Place(gameObject(), ctx);
  const ScreenRect& r = p.rect;
  if (p.alpha <= 0) return;
  const Color c = AlphaScaled(color, p.alpha);
  const float W = ctx.screenWidth, H = ctx.screenHeight;
  // Clamping keeps the bands on the screen when the window reaches past it. With H = 1000, y = -50
  // and a height of 300, top is 0 and bottom 250, so the upper band is skipped and the lower one
  // is 750 high.
  const float top = std::clamp(r.y, 0.f, H), bottom = std::clamp(r.y + r.h, 0.f, H);
  const float left = std::clamp(r.x, 0.f, W), right = std::clamp(r.x + r.w, 0.f, W);
  if (top > 0) out.Rect(0, 0, W, top, c);
  if (bottom < H) out.Rect(0, bottom, W, H - bottom, c);
  // The side bands span only the window's height. Overlapping the full-width bands would blend the
  // translucent colour twice and show darker corners.
  if (left > 0) out.Rect(0, top, left, bottom - top, c);
  if (right < W) out.Rect(right, top, W - right, bottom - top, c);
}

}  // namespace qf
