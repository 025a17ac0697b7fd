// The painter's shapes: rectangles, rounded rectangles, gradients, ellipses and lines.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/ColorBytes.h"
#include "app/Coverage.h"
#include "app/Painter.h"

namespace qf {

namespace {

// Upright shapes are built from filled boxes and tile copies, while turned shapes and slanted
// lines become triangles gathered in mesh_. Shape picks the route, and the upright pieces end in
// FillRect or CopyTile, which write into the surface when Direct() gives one and use the renderer
// otherwise. Waiting triangles are flushed before an upright shape is drawn, or list order would
// be lost. Tiles hold coverage without colour, so one cached tile serves every colour at its size.
// Direct drawing clips to clip_, which has to match the renderer's own clip.
enum TileKind { kCornerTile = 0, kEllipseTile = 1 };
// Strokes and lines longer than this are drawn in pieces: every piece's bounding box stays
// small, which keeps the software renderer's triangle cost down.
constexpr float kLongestPiece = 48.f;

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Compared as output bytes, because colours that differ only as floats paint the same pixels.
bool SameBytes(Color a, Color b) {
  return Channel(a.r) == Channel(b.r) && Channel(a.g) == Channel(b.g) && Channel(a.b) == Channel(b.b) &&
         Channel(a.a) == Channel(b.a);
}

}  // namespace

void Painter::Shape(const DrawCmd& c, const Letterbox& lb) {
  // A gradient with a clear top may still show at its bottom, so either end's alpha is enough.
  const bool visible = c.color.a > 0 || (c.kind == DrawCmd::Kind::Gradient && c.color2.a > 0);
  if (!visible) return;
  if (c.rotation != 0) {
    MeshShape(c, lb);
    return;
  }
  // Lines leave before the box is snapped: a level line has no height and would be dropped by the
  // empty test below.
  if (c.kind == DrawCmd::Kind::Line) {
    Line(c, lb);
    return;
  }
  mesh_.Flush(renderer_);
  const Vec2 origin = lb.LogicalToWindow({c.x, c.y});
  const PixelBox b = SnapToPixels(origin.x, origin.y, c.w * lb.scale, c.h * lb.scale);
  if (b.w <= 0 || b.h <= 0) return;
  const int shortest = std::min(b.w, b.h);
  // Keeps two corners within the shorter side, so the strips between them never get a negative
  // size. A 40 by 21 box asking for radius 15 gets 10.
  const int radius = std::clamp(static_cast<int>(std::lround(c.radius * lb.scale)), 0, shortest / 2);
  // An outline thinner than a pixel is drawn one pixel wide and fainter.
  float strokePx = c.stroke * lb.scale;
  Color color = c.color;
  if (strokePx > 0 && strokePx < 1) {
    color.a *= strokePx;
    strokePx = 1;
  }
  const int stroke = strokePx > 0 ? std::max(1, static_cast<int>(std::lround(strokePx))) : 0;
  // The stroke must leave a hole: 5 pixels in a box 10 high would meet in the middle, so the shape
  // is filled instead.
  const bool outline = stroke > 0 && 2 * stroke < shortest;
  switch (c.kind) {
    case DrawCmd::Kind::Rect:
      FillRect(b, color);
      break;
    case DrawCmd::Kind::RoundedRect:
      if (outline)
        RoundedOutline(b, radius, stroke, color);
      else
        RoundedFill(b, radius, color);
      break;
    case DrawCmd::Kind::Gradient:
      Gradient(b, radius, c.color, c.color2);
      break;
    case DrawCmd::Kind::Ellipse:
      Ellipse(b, outline ? stroke : 0, color);
      break;
    case DrawCmd::Kind::Line:
    case DrawCmd::Kind::Text:
    case DrawCmd::Kind::Glyph:
      break;
  }
}

void Painter::FillRect(const PixelBox& b, Color c) {
  // Callers pass empty strips freely; a rounded fill whose radius is half its height has a middle
  // of height 0.
  if (b.w <= 0 || b.h <= 0 || c.a <= 0) return;
  if (const SurfacePaint* direct = Direct()) {
    direct->Fill(clip_, b, ToRgba8(c));
    return;
  }
  const Uint8 a = Channel(c.a);
  // Opaque fills replace what is below, which the software renderer does at memset speed.
  SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), a);
  const SDL_Rect r{b.x, b.y, b.w, b.h};
  SDL_RenderFillRect(renderer_, &r);
}

void Painter::CopyTile(const Cached* t, const SDL_Rect& src, int x, int y, Color c) {
  if (!t || src.w <= 0 || src.h <= 0) return;
  // An entry may hold a mask, a texture or both; without a direct surface the texture below is
  // used even if a mask exists.
  if (!t->mask.empty()) {
    if (const SurfacePaint* direct = Direct()) {
      direct->Mask(clip_, t->mask.data(), t->width, {src.x, src.y, src.w, src.h}, x, y, ToRgba8(c));
      return;
    }
  }
  if (!t->texture) return;
  SDL_Texture* texture = t->texture.get();
  // The tint stays set on the cached texture, so it is set anew before each copy; otherwise the
  // previous shape's colour would carry over.
  SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(texture, Channel(c.a));
  const SDL_Rect dst{x, y, src.w, src.h};
  SDL_RenderCopy(renderer_, texture, &src, &dst);
}

// Tiles: a rounded corner set {kCornerTile, radius, stroke} is a 2C x 2C picture (C the larger
// of radius and stroke) whose four quarters are the four corners; an ellipse {kEllipseTile, w,
// h, stroke} is the whole shape. Drawn straight into a surface, a tile is its coverage bytes;
// through the renderer, a texture.
const Painter::Cached* Painter::Tile(const TileKey& key) {
  auto it = tiles_.find(key);
  // Map entries do not move when others are added, so the pointer returned stays good until its
  // entry is erased.
  if (it == tiles_.end()) it = tiles_.emplace(key, Cached{}).first;
  Cached& e = it->second;
  const bool direct = direct_.has_value();
  // Each form is made when first needed. A failed texture is not tried again, but the failure does
  // not stop a mask from being made.
  if (direct ? e.mask.empty() : !e.texture && !e.failed) {
    ++made_;
    int w = 0, h = 0;
    std::vector<std::uint8_t> coverage;
    if (key[0] == kCornerTile) {
      w = h = 2 * std::max(key[1], key[2]);
      coverage = RoundedBoxCoverage(w, h, static_cast<float>(key[1]), static_cast<float>(key[2]));
    } else {
      w = key[1], h = key[2];
      coverage = EllipseCoverage(w, h, static_cast<float>(key[3]));
    }
    e.width = w;
    if (direct) {
      // Added rather than assigned, since the same entry may already count a texture's bytes.
      e.bytes += coverage.size();
      e.mask = std::move(coverage);
    } else {
      e.texture.reset(MaskTexture(w, h, coverage));
      if (e.texture) e.bytes += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
      e.failed = !e.texture;
      if (e.failed && !reportedTextureFailure_) {
        reportedTextureFailure_ = true;
        log_.Error(std::string("shape could not be drawn: ") + SDL_GetError());
      }
    }
  }
  e.lastUsed = frame_;
  return &e;
}

// The seven pieces must not overlap, or a translucent colour would blend twice. For 100 by 40 with
// radius 10 they are four corners of 100 pixels, two strips of 800 and a middle of 2000: exactly
// 4000.
void Painter::RoundedFill(const PixelBox& b, int r, Color c) {
  if (r <= 0) {
    FillRect(b, c);
    return;
  }
  const Cached* t = Tile({kCornerTile, r, 0, 0});
  CopyTile(t, {0, 0, r, r}, b.x, b.y, c);
  CopyTile(t, {r, 0, r, r}, b.x + b.w - r, b.y, c);
  CopyTile(t, {0, r, r, r}, b.x, b.y + b.h - r, c);
  CopyTile(t, {r, r, r, r}, b.x + b.w - r, b.y + b.h - r, c);
  FillRect({b.x + r, b.y, b.w - 2 * r, r}, c);
  FillRect({b.x, b.y + r, b.w, b.h - 2 * r}, c);
  FillRect({b.x + r, b.y + b.h - r, b.w - 2 * r, r}, c);
}

void Painter::RoundedOutline(const PixelBox& b, int r, int s, Color c) {
  // A stroke wider than the radius needs the larger corner: radius 2 and stroke 5 give a 10 by 10
  // tile cut into quarters of 5.
  const int k = std::max(r, s);  // the corner tiles' side
  const Cached* t = Tile({kCornerTile, r, s, 0});
  CopyTile(t, {0, 0, k, k}, b.x, b.y, c);
  CopyTile(t, {k, 0, k, k}, b.x + b.w - k, b.y, c);
  CopyTile(t, {0, k, k, k}, b.x, b.y + b.h - k, c);
  CopyTile(t, {k, k, k, k}, b.x + b.w - k, b.y + b.h - k, c);
  FillRect({b.x + k, b.y, b.w - 2 * k, s}, c);
  FillRect({b.x + k, b.y + b.h - s, b.w - 2 * k, s}, c);
  FillRect({b.x, b.y + k, s, b.h - 2 * k}, c);
  FillRect({b.x + b.w - s, b.y + k, s, b.h - 2 * k}, c);
}

void Painter::Gradient(const PixelBox& b, int r, Color top, Color bottom) {
  if (SameBytes(top, bottom)) {
    RoundedFill(b, r, top);
    return;
  }
  // Each pixel row has one colour: rows that round to the same bytes go out as one rectangle,
  // and the rows that cross a rounded corner take a one-row slice of the corner tile.
  auto colourAt = [&](int row) {
    // Sampled at the row's centre, so four rows take 0.125, 0.375, 0.625 and 0.875 and both ends
    // are treated alike.
    return Mix(top, bottom, (static_cast<float>(row) + 0.5f) / static_cast<float>(b.h));
  };
  const Cached* t = r > 0 ? Tile({kCornerTile, r, 0, 0}) : nullptr;
  int row = 0;
  while (row < b.h) {
    const Color c = colourAt(row);
    const bool corner = r > 0 && (row < r || row >= b.h - r);
    if (corner) {
      // Bottom rows map to the tile's lower half. With height 40 and radius 10, row 30 takes tile
      // row 10 and row 39 takes row 19.
      const int ty = row < r ? row : 2 * r - (b.h - row);
      CopyTile(t, {0, ty, r, 1}, b.x, b.y + row, c);
      CopyTile(t, {r, ty, r, 1}, b.x + b.w - r, b.y + row, c);
      FillRect({b.x + r, b.y + row, b.w - 2 * r, 1}, c);
      ++row;
      continue;
    }
    int end = row + 1;
    // A run of equal rows stops short of the bottom corners, which would otherwise be filled
    // square.
    const int bandEnd = r > 0 ? b.h - r : b.h;
    while (end < bandEnd && SameBytes(colourAt(end), c)) ++end;
    FillRect({b.x, b.y + row, b.w, end - row}, c);
    row = end;
  }
}

void Painter::Ellipse(const PixelBox& b, int stroke, Color c) {
  const Cached* t = Tile({kEllipseTile, b.w, b.h, stroke});
  CopyTile(t, {0, 0, b.w, b.h}, b.x, b.y, c);
}

void Painter::Line(const DrawCmd& c, const Letterbox& lb) {
  const Vec2 a = lb.LogicalToWindow({c.x, c.y});
  const Vec2 z = lb.LogicalToWindow({c.x + c.w, c.y + c.h});
  const float width = c.stroke * lb.scale;
  if (width <= 0) return;
  // Level and plumb lines are rectangles.
  if (std::fabs(a.y - z.y) < 1e-3f || std::fabs(a.x - z.x) < 1e-3f) {
    mesh_.Flush(renderer_);
    Color color = c.color;
    float w = width;
    if (w < 1) color.a *= w, w = 1;
    const bool level = std::fabs(a.y - z.y) < 1e-3f;
    // The width is centred on the line: 4 pixels wide at y 10 covers 8 to 12.
    const PixelBox box = level ? SnapToPixels(std::min(a.x, z.x), a.y - w / 2, std::fabs(z.x - a.x), w)
                               : SnapToPixels(a.x - w / 2, std::min(a.y, z.y), w, std::fabs(z.y - a.y));
    // Snapping can round a very short line to nothing; one pixel is kept.
    FillRect({box.x, box.y, std::max(box.w, 1), std::max(box.h, 1)}, color);
    return;
  }
  const float len = std::hypot(z.x - a.x, z.y - a.y);
  // A length of 100 gives three pieces of about 33 pixels. Neighbours compute their shared end
  // from the same fraction, so they meet exactly.
  const int pieces = std::max(1, static_cast<int>(std::ceil(len / kLongestPiece)));
  const qf::Paint paint = qf::Paint::Solid(c.color);
  for (int i = 0; i < pieces; ++i) {
    const float t0 = static_cast<float>(i) / static_cast<float>(pieces);
    const float t1 = static_cast<float>(i + 1) / static_cast<float>(pieces);
    mesh_.Segment({a.x + (z.x - a.x) * t0, a.y + (z.y - a.y) * t0}, {a.x + (z.x - a.x) * t1, a.y + (z.y - a.y) * t1},
                  width, paint);
  }
}

// Turned shapes cannot be assembled from upright rectangles; they are feathered triangles.
void Painter::MeshShape(const DrawCmd& c, const Letterbox& lb) {
  const qf::Paint solid = qf::Paint::Solid(c.color);
  if (c.kind == DrawCmd::Kind::Line) {
    const Vec2 a = lb.LogicalToWindow({c.x, c.y});
    const Vec2 b = lb.LogicalToWindow({c.x + c.w, c.y + c.h});
    mesh_.Segment(a, b, c.stroke * lb.scale, solid, Turn::Degrees({(a.x + b.x) / 2, (a.y + b.y) / 2}, c.rotation));
    return;
  }
  float x = c.x, y = c.y, w = c.w, h = c.h;
  // A negative size is turned into the same box measured from its top left corner, so the centre
  // and insets below hold.
  if (w < 0) x += w, w = -w;
  if (h < 0) y += h, h = -h;
  const Vec2 o = lb.LogicalToWindow({x, y});
  const float bw = w * lb.scale, bh = h * lb.scale;
  if (bw <= 0 || bh <= 0) return;
  const Turn turn = Turn::Degrees({o.x + bw / 2, o.y + bh / 2}, c.rotation);
  const float r = std::min(c.radius * lb.scale, std::min(bw, bh) / 2);
  const bool round = c.kind != DrawCmd::Kind::Ellipse;
  auto contour = [&](float inset, int segments) {
    // The corner radius shrinks with the inset, keeping inner and outer arcs on the same centres;
    // it stops at 0 when the stroke is wider than the radius.
    return round ? RoundedRectContour(o.x + inset, o.y + inset, bw - 2 * inset, bh - 2 * inset,
                                      std::max(0.f, (c.kind == DrawCmd::Kind::Rect ? 0.f : r) - inset), segments)
                 : EllipseContour(o.x + bw / 2, o.y + bh / 2, bw / 2 - inset, bh / 2 - inset, segments);
  };
  if (c.kind == DrawCmd::Kind::Gradient) {
    mesh_.FillConvex(contour(0, -1), qf::Paint::Vertical(c.color, c.color2, o.y, o.y + bh), turn);
    return;
  }
  float s = c.stroke * lb.scale;
  qf::Paint p = solid;
  if (s > 0 && s < 1) p.top.a *= s, p.bottom.a *= s, s = 1;
  if (s <= 0 || c.kind == DrawCmd::Kind::Rect || 2 * s >= std::min(bw, bh)) {
    mesh_.FillConvex(contour(0, -1), p, turn);
    return;
  }
  // Both contours get one count, taken from the outer size. Counted separately, the smaller inner
  // arc could get fewer points and the two edges would not correspond.
  const int n = round ? std::max(2, ArcSegments(r, 1.5708f)) : std::max(12, ArcSegments(std::max(bw, bh) / 2, 6.2832f));
  mesh_.FillBand(contour(0, n), contour(s, n), p, turn);
}

}  // namespace qf
