/*
 * Builds one DrawCmd per call and appends it to the list, so call order is paint order; also
 * parses colour strings. Each builder sets the fields its kind uses, leaves the rest at DrawCmd's
 * defaults and passes the command to Add. The returned reference points into the list's vector, so
 * finish any extra settings, such as rotation, before adding another command, which may move the
 * elements.
 */
#include "engine/DrawList.h"

#include <cstring>

namespace qf {

DrawCmd& DrawList::Rect(float x, float y, float w, float h, Color c) {
  DrawCmd d;
  d.kind = DrawCmd::Kind::Rect;
  d.x = x, d.y = y, d.w = w, d.h = h, d.color = c;
  return Add(std::move(d));
}

DrawCmd& DrawList::RoundedRect(float x, float y, float w, float h, float radius, Color c, float stroke) {
  DrawCmd d;
  d.kind = DrawCmd::Kind::RoundedRect;
  d.x = x, d.y = y, d.w = w, d.h = h, d.radius = radius, d.color = c, d.stroke = stroke;
  return Add(std::move(d));
}

DrawCmd& DrawList::Gradient(float x, float y, float w, float h, float radius, Color top, Color bottom) {
  DrawCmd d;
  d.kind = DrawCmd::Kind::Gradient;
  d.x = x, d.y = y, d.w = w, d.h = h, d.radius = radius, d.color = top, d.color2 = bottom;
  return Add(std::move(d));
}

DrawCmd& DrawList::Ellipse(float x, float y, float w, float h, Color c, float stroke) {
  DrawCmd d;
  d.kind = DrawCmd::Kind::Ellipse;
  d.x = x, d.y = y, d.w = w, d.h = h, d.color = c, d.stroke = stroke;
  return Add(std::move(d));
}

DrawCmd& DrawList::Line(float x0, float y0, float x1, float y1, float width, Color c) {
  DrawCmd d;
  d.kind = DrawCmd::Kind::Line;
  // The end is kept as an offset, so w and h may be negative: (10, 20) to (4, 50) stores w = -6, h
  // = 30.
  d.x = x0, d.y = y0, d.w = x1 - x0, d.h = y1 - y0, d.stroke = width, d.color = c;
  return Add(std::move(d));
}

DrawCmd& DrawList::Text(float x, float y, float w, float h, std::string text, float fontPx, Color c, int align,
                        bool bold) {
  DrawCmd d;
  d.kind = DrawCmd::Kind::Text;
  d.x = x, d.y = y, d.w = w, d.h = h, d.text = std::move(text), d.fontPx = fontPx, d.color = c, d.align = align;
  d.bold = bold;
  return Add(std::move(d));
}

DrawCmd& DrawList::Glyph(float x, float y, float w, float h, Symbol s, Color c) {
  DrawCmd d;
  d.kind = DrawCmd::Kind::Glyph;
  d.x = x, d.y = y, d.w = w, d.h = h, d.symbol = s, d.color = c;
  return Add(std::move(d));
}

Color Hex(const char* rgb, float alpha) {
  auto nib = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  const std::size_t n = rgb ? std::strlen(rgb) : 0;
  if (!rgb || rgb[0] != '#' || (n != 7 && n != 9)) return {1, 0, 1, 1};
  float v[4] = {0, 0, 0, alpha};
  // Seven characters give three passes and leave v[3] at the alpha argument; nine give a fourth,
  // which overwrites it.
  for (std::size_t i = 0; i < (n - 1) / 2; ++i) {
    const int hi = nib(rgb[1 + 2 * i]), lo = nib(rgb[2 + 2 * i]);
    if (hi < 0 || lo < 0) return {1, 0, 1, 1};
    // "80" gives 8 * 16 + 0 = 128, about 0.502.
    v[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace qf
