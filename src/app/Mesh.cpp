/*
 * Turns shapes into one batch of coloured triangles whose edges fade out over a pixel, so they
 * look smooth without multisampling. A fill takes miter normals from OutwardNormals, lays opaque
 * and clear rings along the edge, and covers the inside with triangles between opaque vertices.
 * The fills append to the same vertex and index vectors, so shapes are painted in call order,
 * until Flush draws the batch and empties it. Contours are closed implicitly, the last point
 * joining the first, and the builders at the end produce them in that form.
 */
#include "app/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/ColorBytes.h"

namespace qf {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Half the feather on each side of an edge; one pixel in all.
constexpr float kHalfFeather = 0.5f;
// A sharp corner's miter would shoot the feather far out; beyond this it is cut short.
constexpr float kMiterLimit = 4.f;
// Chords may stray this far (pixels) from a true arc.
constexpr float kArcTolerance = 0.25f;

Color Transparent(Color c) { return {c.r, c.g, c.b, 0.f}; }

// Shoelace sum, positive for a contour that runs clockwise on screen, where y grows downwards:
// (0,0), (1,0), (1,1), (0,1) gives 1. Summed in double to limit cancellation at large coordinates.
float SignedArea(const std::vector<Vec2>& p) {
  double a = 0;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) {
    const Vec2& u = p[i];
    const Vec2& v = p[(i + 1) % n];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return static_cast<float>(a / 2);
}

bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

// Also drops closing points that repeat the first, since the implicit closing edge would have no
// length and no normal.
std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& in) {
  std::vector<Vec2> out;
  out.reserve(in.size());
  for (const Vec2& p : in)
    if (out.empty() || !Near(out.back(), p)) out.push_back(p);
  while (out.size() > 1 && Near(out.front(), out.back())) out.pop_back();
  return out;
}

// `orientation` is the sign of the contour's area. With +1, the top edge (0,0) to (1,0) yields
// (0,-1), which points up and out of the shape.
Vec2 EdgeNormal(Vec2 a, Vec2 b, float orientation) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0) return {0, 0};
  return {orientation * dy / len, -orientation * dx / len};
}

// Outward miter normals; repeated points borrow the corner of their distinct neighbours, so
// the two contours of a band (which may repeat points at sharp inner corners) stay paired.
std::vector<Vec2> OutwardNormals(const std::vector<Vec2>& p) {
  const std::size_t n = p.size();
  std::vector<Vec2> normals(n, Vec2{0, 0});
  const float orientation = SignedArea(p) >= 0 ? 1.f : -1.f;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t prev = (i + n - 1) % n, next = (i + 1) % n;
    // The count k bounds the walk, so a contour whose points all coincide still ends.
    for (std::size_t k = 0; k < n && Near(p[prev], p[i]); ++k) prev = (prev + n - 1) % n;
    for (std::size_t k = 0; k < n && Near(p[next], p[i]); ++k) next = (next + 1) % n;
    const Vec2 a = EdgeNormal(p[prev], p[i], orientation);
    const Vec2 b = EdgeNormal(p[i], p[next], orientation);
    Vec2 m{a.x + b.x, a.y + b.y};
    const float len = std::sqrt(m.x * m.x + m.y * m.y);
    // The two edges double back on each other and their normals cancel; there is no bisector to
    // normalise.
    if (len < 1e-6f) {
      normals[i] = b;
      continue;
    }
    m = {m.x / len, m.y / len};
    // At a right angle cosHalf is about 0.707, so the normal is 1.414 long and a half-pixel offset
    // moves both edges by exactly half a pixel. The floor of 1/4 caps the length at 4.
    const float cosHalf = std::max(m.x * b.x + m.y * b.y, 1.f / kMiterLimit);
    normals[i] = {m.x / cosHalf, m.y / cosHalf};
  }
  return normals;
}

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Points on an edge count as inside, whichever way the triangle winds.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
  const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Ear clipping over a contour with positive area; appends index triples into `tri` (indices
// into the contour). Degenerate leftovers are fanned so nothing is silently dropped.
void EarClip(const std::vector<Vec2>& p, std::vector<int>& tri) {
  std::vector<int> ring(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) ring[i] = static_cast<int>(i);
  std::size_t guard = 0;
  while (ring.size() > 3 && guard < p.size() * p.size()) {
    bool clipped = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
      const int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      const Vec2 a = p[ia], b = p[ib], c = p[ic];
      if (Cross(a, b, c) <= 0) continue;  // reflex or flat: not an ear
      bool blocked = false;
      for (int j : ring) {
        if (j == ia || j == ib || j == ic) continue;
        // A contour may touch itself at a corner; a point lying on the ear's own corner must not
        // block it.
        if (Near(p[j], a) || Near(p[j], b) || Near(p[j], c)) continue;
        if (InTriangle(p[j], a, b, c)) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      tri.insert(tri.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    ++guard;
    if (!clipped) break;
  }
  // After a normal run three points remain, and this emits the final triangle.
  for (std::size_t i = 1; i + 1 < ring.size(); ++i) tri.insert(tri.end(), {ring[0], ring[i], ring[i + 1]});
}

}  // namespace

// The gradient runs vertically and is clamped, so feather points just beyond y0 or y1 take the end
// colour. With y0 = 10 and y1 = 30, y = 15 gives t = 0.25. Equal y0 and y1 return early to avoid
// dividing by zero.
Color Paint::At(float y) const {
  if (top == bottom || y1 == y0) return top;
  const float t = std::clamp((y - y0) / (y1 - y0), 0.f, 1.f);
  return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
          top.a + (bottom.a - top.a) * t};
}

Turn Turn::Degrees(Vec2 pivot, float degrees) {
  Turn t;
  t.pivot = pivot;
  if (degrees == 0) return t;
  const float r = degrees * kPi / 180.f;
  t.cos = std::cos(r);
  t.sin = std::sin(r);
  return t;
}

// With y growing downwards a positive angle turns clockwise on screen: at 90 degrees a point right
// of the pivot moves below it.
Vec2 Turn::Apply(Vec2 p) const {
  if (identity()) return p;
  const float dx = p.x - pivot.x, dy = p.y - pivot.y;
  return {pivot.x + dx * cos - dy * sin, pivot.y + dx * sin + dy * cos};
}

void Mesh::Clear() {
  vertices_.clear();
  indices_.clear();
}

// Callers compute the colour from the point before it is turned, so a gradient rotates with its
// shape. The returned index holds until the next Clear.
int Mesh::Add(Vec2 p, Color c, const Turn& turn) {
  const Vec2 q = turn.Apply(p);
  SDL_Vertex v;
  v.position = {q.x, q.y};
  v.color = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
  v.tex_coord = {0, 0};
  vertices_.push_back(v);
  return static_cast<int>(vertices_.size() - 1);
}

// Adds the feather around `ring`: an opaque ring `inset` inside the edge and a clear ring
// half a pixel outside, joined by a strip. The opaque ring's ids are handed back for the fill.
void Mesh::Feather(const std::vector<Vec2>& ring, const std::vector<Vec2>& normals, float inset, const Paint& paint,
                   const Turn& turn, std::vector<int>& innerIds) {
  const std::size_t n = ring.size();
  innerIds.resize(n);
  std::vector<int> outer(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 in{ring[i].x - normals[i].x * inset, ring[i].y - normals[i].y * inset};
    const Vec2 out{ring[i].x + normals[i].x * kHalfFeather, ring[i].y + normals[i].y * kHalfFeather};
    innerIds[i] = Add(in, paint.At(in.y), turn);
    outer[i] = Add(out, Transparent(paint.At(out.y)), turn);
  }
  // Each edge becomes a quad of two triangles between the rings, wrapping from the last point to
  // the first.
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    indices_.insert(indices_.end(), {innerIds[i], innerIds[j], outer[j], innerIds[i], outer[j], outer[i]});
  }
}

// Either winding will do, but the fan from inner[0] covers the shape correctly only if it is
// convex. Contours with almost no area draw nothing.
void Mesh::FillConvex(const std::vector<Vec2>& contour, const Paint& paint, const Turn& turn) {
  const std::vector<Vec2> p = WithoutRepeats(contour);
  if (p.size() < 3 || std::fabs(SignedArea(p)) < 1e-4f) return;
  std::vector<int> inner;
  Feather(p, OutwardNormals(p), kHalfFeather, paint, turn, inner);
  for (std::size_t i = 1; i + 1 < inner.size(); ++i) indices_.insert(indices_.end(), {inner[0], inner[i], inner[i + 1]});
}

void Mesh::FillPolygon(const std::vector<Vec2>& contour, const Paint& paint, const Turn& turn) {
  std::vector<Vec2> p = WithoutRepeats(contour);
  if (p.size() < 3) return;
  const float area = SignedArea(p);
  if (std::fabs(area) < 1e-4f) return;
  // EarClip takes a positive cross product as a convex corner, so the contour must have positive
  // area first.
  if (area < 0) std::reverse(p.begin(), p.end());
  std::vector<int> inner;
  Feather(p, OutwardNormals(p), kHalfFeather, paint, turn, inner);
  std::vector<int> tri;
  EarClip(p, tri);
  // EarClip's indices refer to p, and inner runs parallel to it, so this maps them to mesh
  // vertices.
  for (int t : tri) indices_.push_back(inner[static_cast<std::size_t>(t)]);
}

// Point i of one contour is joined to point i of the other, so both need the same count and order.
// Repeats are therefore kept here, not stripped as in the other fills.
void Mesh::FillBand(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, const Paint& paint,
                    const Turn& turn) {
  const std::size_t n = outer.size();
  if (n < 3 || inner.size() != n) return;
  if (std::fabs(SignedArea(outer)) < 1e-4f) return;
  const std::vector<Vec2> no = OutwardNormals(outer);
  // An inner contour shrunk to a point (a stroke as wide as the shape) is simply a fill.
  if (std::fabs(SignedArea(inner)) < 1e-4f) {
    FillConvex(outer, paint, turn);
    return;
  }
  const std::vector<Vec2> ni = OutwardNormals(inner);
  std::vector<int> a(n), b(n), c(n), d(n);
  // Four rings from outside in: clear, opaque, opaque, clear. The inner contour's normals point
  // away from the hole into the band, so its opaque ring lies on the plus side.
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 pa{outer[i].x + no[i].x * kHalfFeather, outer[i].y + no[i].y * kHalfFeather};
    const Vec2 pb{outer[i].x - no[i].x * kHalfFeather, outer[i].y - no[i].y * kHalfFeather};
    const Vec2 pc{inner[i].x + ni[i].x * kHalfFeather, inner[i].y + ni[i].y * kHalfFeather};
    const Vec2 pd{inner[i].x - ni[i].x * kHalfFeather, inner[i].y - ni[i].y * kHalfFeather};
    a[i] = Add(pa, Transparent(paint.At(pa.y)), turn);
    b[i] = Add(pb, paint.At(pb.y), turn);
    c[i] = Add(pc, paint.At(pc.y), turn);
    d[i] = Add(pd, Transparent(paint.At(pd.y)), turn);
  }
  auto strip = [&](const std::vector<int>& u, const std::vector<int>& v) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      indices_.insert(indices_.end(), {u[i], u[j], v[j], u[i], v[j], v[i]});
    }
  };
  strip(a, b);
  strip(b, c);
  strip(c, d);
}

void Mesh::Segment(Vec2 a, Vec2 b, float width, const Paint& paint, const Turn& turn) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0 || width <= 0) return;
  Paint p = paint;
  // Thinner lines are drawn one pixel wide and fainter instead: width 0.25 at alpha 0.8 becomes
  // one pixel at 0.2.
  if (width < 1.f) {
    p.top.a *= width;
    p.bottom.a *= width;
    width = 1.f;
  }
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  FillConvex({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, p, turn);
}

void Mesh::Flush(SDL_Renderer* renderer) {
  // The feathered edges fade to transparent: the triangles are always blended, whatever the
  // renderer's draw mode was left at (an opaque fill sets it to replace).
  if (!indices_.empty()) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  if (!indices_.empty())
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  // Without this the next Flush would draw the same shapes again. The vectors keep their capacity
  // for reuse.
  Clear();
}

// A chord spanning angle s strays r * (1 - cos(s / 2)) from its arc; solving that for the
// tolerance gives the step. Radius 10 over a quarter turn has a step of about 0.448 and needs 4
// segments.
int ArcSegments(float radius, float radians) {
  if (radius <= kArcTolerance || radians <= 0) return 1;
  const float step = 2.f * std::acos(1.f - kArcTolerance / radius);
  const int n = static_cast<int>(std::ceil(radians / step));
  // The cap is 160 segments for a full circle, so 40 for a quarter.
  return std::clamp(n, 1, std::max(1, static_cast<int>(std::ceil(radians / (2 * kPi) * 160))));
}

std::vector<Vec2> RoundedRectContour(float x, float y, float w, float h, float radius, int segments) {
  const float r = std::clamp(radius, 0.f, std::min(w, h) / 2.f);
  // A positive `segments` skips this shortcut: even at radius zero it yields 4 * (n + 1) points
  // with repeated corners, so two contours built with the same count can be paired by FillBand.
  if (r < 0.5f && segments < 0) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  const int n = segments > 0 ? segments : ArcSegments(r, kPi / 2);
  std::vector<Vec2> out;
  out.reserve(static_cast<std::size_t>(4 * (n + 1)));
  const Vec2 centres[4] = {{x + r, y + r}, {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}};
  for (int corner = 0; corner < 4; ++corner) {
    // Corner arcs run clockwise on screen, starting at the top-left corner's left end.
    const float start = kPi + static_cast<float>(corner) * kPi / 2;
    // Both ends of the arc are included; the straight sides are simply the joins between one
    // corner's last point and the next one's first.
    for (int i = 0; i <= n; ++i) {
      const float t = start + static_cast<float>(i) / static_cast<float>(n) * kPi / 2;
      out.push_back({centres[corner].x + r * std::cos(t), centres[corner].y + r * std::sin(t)});
    }
  }
  return out;
}

// The larger radius sets the segment count, with at least 12 so small ellipses stay round. The
// starting point is not repeated at the end.
std::vector<Vec2> EllipseContour(float cx, float cy, float rx, float ry, int segments) {
  const int n = segments > 0 ? segments : std::max(12, ArcSegments(std::max(rx, ry), 2 * kPi));
  std::vector<Vec2> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n) * 2 * kPi;
    out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  return out;
}

}  // namespace qf
