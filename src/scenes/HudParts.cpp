/*
 * Creates the small building blocks of the interface: a palette taken from the board theme, child
 * objects with their rectangles, and text components. The three rectangle helpers differ in their
 * anchors: one point, the parent's whole area, or a chosen part of it.
 */
#include "scenes/HudParts.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "scenes/look/LookPalette.h"

namespace qf {

HudPalette HudPaletteOf(Mode mode) {
  // Derived from the board's own theme so the interface and the board read as one picture.
  const ThemePalette& t = ThemePaletteOf(LookThemeOf(mode));
  HudPalette p;
  // Panel and rim mix the same two theme colours with different weights, so both follow a theme
  // change.
  p.panel = Mix(t.bgBottom, t.frame, 0.28f);
  p.panelEdge = Mix(t.bgBottom, t.frame, 0.7f);
  p.deep = WithAlpha(t.well, 0.8f);
  p.soft = Mix(t.frame, kHudWhite, 0.45f);
  return p;
}

GameObject* HudRect(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  GameObject* o = parent.CreateChild(name);
  auto& rt = o->AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = anchor;
  rt.pivot = pivot;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return o;
}

GameObject* HudFill(GameObject& parent, const std::string& name, float inset) {
  GameObject* o = parent.CreateChild(name);
  auto& rt = o->AddComponent<RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  // The size is relative to the anchors' box: an inset of 16 gives -32, or 16 off each side.
  rt.sizeDelta = {-2 * inset, -2 * inset};
  return o;
}

GameObject* HudSpan(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax) {
  GameObject* o = parent.CreateChild(name);
  auto& rt = o->AddComponent<RectTransform>();
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.sizeDelta = {0, 0};
  return o;
}

// Adds a new text component on each call, so call it once per object; the words are left to the
// caller.
Text& HudText(GameObject& obj, float fontSize, Color color, TextAlign align, bool bold) {
  auto& t = obj.AddComponent<Text>();
  t.fontSize = fontSize;
  t.color = color;
  t.align = align;
  t.bold = bold;
  return t;
}

}  // namespace qf
