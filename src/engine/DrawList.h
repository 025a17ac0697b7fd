#pragma once
// What one frame shows, as a flat list of drawing commands in screen pixels (origin top-left,
// y down), painted in order. The scene turns itself into a draw list each frame; front ends
// (the SDL window, the screenshot writer, a browser later) only ever consume draw lists.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace qf {

// Small procedural pictograms the front ends know how to draw inside a box.
enum class Symbol {
  None,
  Leaf, Star, Drop, Heart, Flame, Bolt,  // the five block colours and Flash
  Gift, Lock, Plus, Pause, Diamond, Hand, Eye, Sparkle, Wheel, Sash, Spear, Thunder
};

struct DrawCmd {
  enum class Kind {
    Rect,         // filled rectangle; rotation about its centre in degrees
    RoundedRect,  // filled, or an outline when stroke > 0
    Gradient,     // vertical gradient from color (top) to color2 (bottom), rounded by radius
    Ellipse,      // filled ellipse in the box, or an outline when stroke > 0
    Line,         // from (x, y) to (x + w, y + h), stroke wide
    Text,         // text in the box, aligned; fontPx is the glyph height in pixels
    Glyph         // a Symbol drawn in the box
  };
  Kind kind = Kind::Rect;
  float x = 0, y = 0, w = 0, h = 0;
  float radius = 0;
  float stroke = 0;
  float rotation = 0;
  Color color{};
  Color color2{};
  std::string text;
  float fontPx = 0;
  int align = 1;  // 0 left, 1 centre, 2 right
  bool bold = false;
  Symbol symbol = Symbol::None;
  friend bool operator==(const DrawCmd&, const DrawCmd&) = default;
};

class DrawList {
 public:
  void Clear() { cmds_.clear(); }
  const std::vector<DrawCmd>& commands() const { return cmds_; }
  std::size_t size() const { return cmds_.size(); }
  // Same commands in the same order: the front ends skip painting a frame equal to the last.
  friend bool operator==(const DrawList&, const DrawList&) = default;
  void Swap(DrawList& other) { cmds_.swap(other.cmds_); }

  DrawCmd& Add(DrawCmd c) {
    cmds_.push_back(std::move(c));
    return cmds_.back();
  }
  DrawCmd& Rect(float x, float y, float w, float h, Color c);
  DrawCmd& RoundedRect(float x, float y, float w, float h, float radius, Color c, float stroke = 0);
  DrawCmd& Gradient(float x, float y, float w, float h, float radius, Color top, Color bottom);
  DrawCmd& Ellipse(float x, float y, float w, float h, Color c, float stroke = 0);
  DrawCmd& Line(float x0, float y0, float x1, float y1, float width, Color c);
  DrawCmd& Text(float x, float y, float w, float h, std::string text, float fontPx, Color c, int align = 1,
                bool bold = false);
  DrawCmd& Glyph(float x, float y, float w, float h, Symbol s, Color c);

 private:
  std::vector<DrawCmd> cmds_;
};

// "#RRGGBB" or "#RRGGBBAA" to a colour; anything else is opaque magenta, loud on purpose.
Color Hex(const char* rgb, float alpha = 1.f);

}  // namespace qf
