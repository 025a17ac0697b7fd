// The painter's changed-area repaint: what a command may touch, and repainting only where two
// frames differ.
#include <algorithm>
#include <cmath>

#include "app/ChangedAreas.h"
#include "app/Painter.h"

namespace qf {

namespace {
// Feathered edges reach half a pixel out, and rounding may move an edge by one more; a
// command's bounds are widened by this to be sure they hold every pixel it touches.
constexpr float kMargin = 2.f;
// Each area costs a pass over the draw list; beyond this many, neighbours are joined.
constexpr std::size_t kMostAreas = 12;
// When the changes cover more of the picture than this, one whole paint is cheaper.
constexpr double kWholeShare = 0.5;

// The box of the box (x0, y0)-(x1, y1) turned by `degrees` about `pivot` (clockwise on screen).
void TurnBox(float& x0, float& y0, float& x1, float& y1, float px, float py, float degrees) {
  const float r = degrees * 3.14159265f / 180.f;
  const float c = std::cos(r), s = std::sin(r);
  const float xs[2] = {x0, x1}, ys[2] = {y0, y1};
  float nx0 = px, ny0 = py, nx1 = px, ny1 = py;
  bool first = true;
  for (float x : xs)
    for (float y : ys) {
      const float dx = x - px, dy = y - py;
      const float tx = px + dx * c - dy * s, ty = py + dx * s + dy * c;
      if (first) nx0 = nx1 = tx, ny0 = ny1 = ty, first = false;
      nx0 = std::min(nx0, tx), nx1 = std::max(nx1, tx), ny0 = std::min(ny0, ty), ny1 = std::max(ny1, ty);
    }
  x0 = nx0, y0 = ny0, x1 = nx1, y1 = ny1;
}
}  // namespace

PixelBox Painter::Bounds(const DrawCmd& c, const Letterbox& lb) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0, px = 0, py = 0;
  switch (c.kind) {
    case DrawCmd::Kind::Line: {
      const Vec2 a = lb.LogicalToWindow({c.x, c.y});
      const Vec2 z = lb.LogicalToWindow({c.x + c.w, c.y + c.h});
      const float half = std::max(c.stroke * lb.scale, 1.f) / 2;
      x0 = std::min(a.x, z.x) - half, x1 = std::max(a.x, z.x) + half;
      y0 = std::min(a.y, z.y) - half, y1 = std::max(a.y, z.y) + half;
      px = (a.x + z.x) / 2, py = (a.y + z.y) / 2;
      break;
    }
    case DrawCmd::Kind::Text: {
      const PlacedText placed = PlaceText(c, lb);
      bool any = false;
      for (const PlacedLine& l : placed.lines) {
        if (l.dst.w <= 0 || l.dst.h <= 0) continue;
        const float lx0 = static_cast<float>(l.dst.x), ly0 = static_cast<float>(l.dst.y);
        const float lx1 = lx0 + static_cast<float>(l.dst.w), ly1 = ly0 + static_cast<float>(l.dst.h);
        if (!any) x0 = lx0, y0 = ly0, x1 = lx1, y1 = ly1, any = true;
        x0 = std::min(x0, lx0), y0 = std::min(y0, ly0), x1 = std::max(x1, lx1), y1 = std::max(y1, ly1);
      }
      if (!any) return {};
      px = static_cast<float>(placed.pivot.x), py = static_cast<float>(placed.pivot.y);
      break;
    }
    case DrawCmd::Kind::Glyph: {
      const PixelBox b = GlyphBox(c, lb);
      if (Empty(b)) return {};
      x0 = static_cast<float>(b.x), y0 = static_cast<float>(b.y);
      x1 = x0 + static_cast<float>(b.w), y1 = y0 + static_cast<float>(b.h);
      px = (x0 + x1) / 2, py = (y0 + y1) / 2;
      break;
    }
    case DrawCmd::Kind::Rect:
    case DrawCmd::Kind::RoundedRect:
    case DrawCmd::Kind::Gradient:
    case DrawCmd::Kind::Ellipse: {
      const Vec2 a = lb.LogicalToWindow({c.x, c.y});
      const Vec2 z = lb.LogicalToWindow({c.x + c.w, c.y + c.h});
      x0 = std::min(a.x, z.x), x1 = std::max(a.x, z.x), y0 = std::min(a.y, z.y), y1 = std::max(a.y, z.y);
      px = (x0 + x1) / 2, py = (y0 + y1) / 2;
      break;
    }
  }
  if (c.rotation != 0) TurnBox(x0, y0, x1, y1, px, py, c.rotation);
  const int ix0 = static_cast<int>(std::floor(x0 - kMargin)), iy0 = static_cast<int>(std::floor(y0 - kMargin));
  const int ix1 = static_cast<int>(std::ceil(x1 + kMargin)), iy1 = static_cast<int>(std::ceil(y1 + kMargin));
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

void Painter::Touched(const DrawCmd& c, const Letterbox& lb, std::vector<PixelBox>& out) {
  const PixelBox all = Bounds(c, lb);
  if (Empty(all)) return;
  if (c.kind != DrawCmd::Kind::RoundedRect || c.stroke <= 0 || c.rotation != 0) {
    out.push_back(all);
    return;
  }
  // The outline's corner pieces are squares as wide as the larger of radius and stroke, its
  // sides as wide as the stroke (RoundedOutline); a pixel of slack covers the rounding of
  // either to whole pixels, the margin the snapping of the box's edges.
  const float shortest = std::min(std::abs(c.w), std::abs(c.h)) * lb.scale;
  const float radius = std::min(c.radius * lb.scale, shortest / 2);
  const float stroke = std::max(c.stroke * lb.scale, 1.f);
  const int slack = 1 + 2 * static_cast<int>(kMargin);
  const int corner = static_cast<int>(std::ceil(std::max(radius, stroke))) + slack;
  const int side = static_cast<int>(std::ceil(stroke)) + slack;
  if (2 * corner >= all.w || 2 * corner >= all.h) {
    out.push_back(all);
    return;
  }
  const int right = all.x + all.w, bottom = all.y + all.h;
  for (const int y : {all.y, bottom - corner}) {
    out.push_back({all.x, y, corner, corner});
    out.push_back({right - corner, y, corner, corner});
  }
  out.push_back({all.x + corner, all.y, all.w - 2 * corner, side});
  out.push_back({all.x + corner, bottom - side, all.w - 2 * corner, side});
  out.push_back({all.x, all.y + corner, side, all.h - 2 * corner});
  out.push_back({right - side, all.y + corner, side, all.h - 2 * corner});
}

std::vector<PixelBox> Painter::PaintChanges(const DrawList& before, const DrawList& after, const Letterbox& box) {
  const CommandChanges changes = DiffCommands(before, after);
  if (changes.before.empty() && changes.after.empty()) return {};
  const PixelBox picture = PictureBox(box);
  std::vector<PixelBox> touched;
  touched.reserve(changes.before.size() + changes.after.size());
  for (std::size_t i : changes.before) Touched(before.commands()[i], box, touched);
  for (std::size_t i : changes.after) Touched(after.commands()[i], box, touched);
  for (PixelBox& t : touched) t = Intersect(t, picture);
  std::vector<PixelBox> areas = MergeAreas(std::move(touched), kMostAreas);
  long long changed = 0;
  for (const PixelBox& a : areas) changed += Area(a);
  if (static_cast<double>(changed) > kWholeShare * static_cast<double>(Area(picture))) {
    Paint(after, box);
    return {picture};
  }
  // Every area is painted from the bottom of the list up, the commands that reach into it
  // only, exactly as a whole paint would have painted its pixels.
  bounds_.clear();
  bounds_.reserve(after.size());
  for (const DrawCmd& c : after.commands()) bounds_.push_back(Bounds(c, box));
  for (const PixelBox& a : areas) DrawCommands(after, box, &a, &bounds_);
  EndFrame();
  return areas;
}

}  // namespace qf
