#pragma once
// Where an interface element lands on the screen.
//
// Interface space is in canvas units with the origin at the canvas's lower-left corner and y up,
// as anchored positions are authored; the screen is in pixels from the top-left with y down.
// Place() is the one place that converts between the two. Each RectTransform is laid out inside
// the rectangle of its nearest ancestor that has one (the canvas, an object with a CanvasScaler,
// stands for the whole screen); objects without a RectTransform are plain groups and pass their
// parent's rectangle through. An element's local scale scales it and everything under it about
// its pivot, which is how popups grow in. The GameObject's local position is not used here: an
// interface element is where its anchored position says.
#include "engine/Math.h"
#include "engine/Renderer.h"

namespace qf {

class GameObject;
class RectTransform;

struct CanvasRect {
  float x = 0, y = 0;  // lower-left corner
  float w = 0, h = 0;
};

struct ScreenRect {
  float x = 0, y = 0;  // top-left corner
  float w = 0, h = 0;

  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 Center() const { return {x + w / 2.f, y + h / 2.f}; }
  // Grown about its centre to at least this size, so a small icon is still a fair target.
  ScreenRect AtLeast(float minW, float minH) const;
};

struct UiPlacement {
  ScreenRect rect;
  float scale = 1.f;  // screen pixels per interface unit here: canvas scale times local scales
  float alpha = 1.f;  // product of the CanvasGroup alphas from the canvas down to the element
};

// The rectangle of `rt` inside `parent`, both in the same interface space.
CanvasRect LayoutInParent(const RectTransform& rt, const CanvasRect& parent);

UiPlacement Place(const GameObject& element, const RenderContext& ctx);

// Colour helpers shared by the interface renderers.
inline Color AlphaScaled(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
inline Color RgbScaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Interface renderers draw on the interface layer unless told otherwise.
template <class Derived>
class UiRendererT : public RendererT<Derived> {
 public:
  UiRendererT() { this->layer = RenderLayer::Interface; }
};

}  // namespace qf
