// What later commands hide: a command whose pixels an opaque fill further up the list paints
// over entirely need not be painted at all, and a large one only around it. Under a popup's
// card the whole board goes unpainted; the background's gradient and the frame's shadow are
// not painted under the board's opaque well.
#include <algorithm>
#include <cmath>

#include "app/ChangedAreas.h"
#include "app/Painter.h"

namespace qf {

namespace {
// Occluders smaller than this hide too little to be worth looking for.
constexpr long long kLeastCover = 32 * 1024;
// Only the largest few occluders of a list are used; each is checked against every command.
constexpr std::size_t kMostCovers = 6;
// A command is painted in pieces around an occluder only when that spares this many pixels.
constexpr long long kLeastHidden = 16 * 1024;

bool Opaque(Color c) { return std::lround(std::clamp(c.a, 0.f, 1.f) * 255.f) == 255; }
}  // namespace

PixelBox Painter::SolidInside(const DrawCmd& c, const Letterbox& lb) {
  const bool fill = c.kind == DrawCmd::Kind::Rect || (c.kind == DrawCmd::Kind::RoundedRect && c.stroke <= 0);
  if (!fill || c.rotation != 0 || !Opaque(c.color) || c.w <= 0 || c.h <= 0) return {};
  const Vec2 origin = lb.LogicalToWindow({c.x, c.y});
  const PixelBox b = SnapToPixels(origin.x, origin.y, c.w * lb.scale, c.h * lb.scale);
  if (Empty(b)) return {};
  // A rounded fill's rows between its corners are one opaque rectangle wide (RoundedFill); a
  // pixel more is given up all round so that no rounding of the box's edges can matter.
  const int shortest = std::min(b.w, b.h);
  const int radius =
      c.kind == DrawCmd::Kind::Rect ? 0 : std::clamp(static_cast<int>(std::lround(c.radius * lb.scale)), 0, shortest / 2);
  const PixelBox inside{b.x + 1, b.y + radius + 1, b.w - 2, b.h - 2 * radius - 2};
  return Empty(inside) ? PixelBox{} : inside;
}

void Painter::FindCovers(const DrawList& list, const Letterbox& box, const PixelBox& clip) {
  covers_.clear();
  const std::vector<DrawCmd>& cmds = list.commands();
  for (std::size_t j = 1; j < cmds.size(); ++j) {
    const PixelBox s = Intersect(SolidInside(cmds[j], box), clip);
    if (Area(s) >= kLeastCover) covers_.push_back({j, s});
  }
  if (covers_.size() > kMostCovers) {
    std::partial_sort(covers_.begin(), covers_.begin() + kMostCovers, covers_.end(),
                      [](const Cover& a, const Cover& b) { return Area(a.box) > Area(b.box); });
    covers_.resize(kMostCovers);
  }
}

const Painter::Cover* Painter::CoverOver(std::size_t i, const PixelBox& bounds) const {
  const Cover* best = nullptr;
  long long most = 0;
  for (const Cover& c : covers_) {
    if (c.index <= i) continue;
    const long long hidden = Area(Intersect(bounds, c.box));
    if (hidden > most) most = hidden, best = &c;
  }
  return best;
}

bool Painter::DrawAround(const DrawCmd& c, const Letterbox& box, const PixelBox& bounds, const PixelBox& clip,
                         const PixelBox& hidden) {
  // `hidden` lies inside `clip`: the command's part in the clip either lies wholly in it, and
  // nothing of the command can show, or is painted around it.
  const PixelBox area = Intersect(bounds, clip);
  const PixelBox h = Intersect(area, hidden);
  if (Area(h) == Area(area)) return true;
  // Pieces are exact only where the command paints each pixel the same whatever the clip:
  // the upright shapes drawn straight into the surface.
  const bool piecewise = drawsDirectly() && c.rotation == 0 &&
                         (c.kind == DrawCmd::Kind::Rect || c.kind == DrawCmd::Kind::RoundedRect ||
                          c.kind == DrawCmd::Kind::Gradient);
  if (!piecewise || Area(h) < kLeastHidden) return false;
  const int ax1 = area.x + area.w, ay1 = area.y + area.h, hx1 = h.x + h.w, hy1 = h.y + h.h;
  const PixelBox pieces[4] = {{area.x, area.y, area.w, h.y - area.y},
                              {area.x, hy1, area.w, ay1 - hy1},
                              {area.x, h.y, h.x - area.x, h.h},
                              {hx1, h.y, ax1 - hx1, h.h}};
  mesh_.Flush(renderer_);
  for (const PixelBox& p : pieces) {
    if (Empty(p)) continue;
    const SDL_Rect r{p.x, p.y, p.w, p.h};
    SDL_RenderSetClipRect(renderer_, &r);
    clip_ = p;
    Shape(c, box);
  }
  const SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
  SDL_RenderSetClipRect(renderer_, &r);
  clip_ = clip;
  return true;
}

}  // namespace qf
