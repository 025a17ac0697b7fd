/*
 * Turns a symbol and a pixel size into filled and cut contours. SymbolArt makes a Pen for the
 * size, one drawing function per symbol calls the Pen's shape builders in a design square of 100
 * by 100 units, and Fill, Cut or Band scales the points and appends a part. The builders return
 * design units while the stored parts are in pixels, so a contour is scaled just once, on its way
 * into the list. Parts keep their call order, and drawings such as Eye depend on it by filling
 * again inside an area they cut before.
 */
#include "app/SymbolArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/Mesh.h"

namespace qf {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDeg = kPi / 180.f;

// Builds parts in design units and stores them in pixels; curves get as many points as the
// pixel size needs.
class Pen {
 public:
  // The design square is 100 units wide, so at size 40 one unit is 0.4 pixels.
  explicit Pen(float size) : k_(size / 100.f) {}

  std::vector<SymbolPart> parts;

  void Fill(std::vector<Vec2> design) { Add(false, std::move(design)); }
  void Cut(std::vector<Vec2> design) { Add(true, std::move(design)); }
  void Band(std::vector<Vec2> outer, std::vector<Vec2> inner, bool cut = false) {
    SymbolPart p;
    p.cut = cut;
    p.outline = Scaled(outer);
    p.hole = Scaled(inner);
    parts.push_back(std::move(p));
  }

  // Points for a curve spanning `radius` design units over `radians`.
  int Segments(float radius, float radians) const { return std::max(3, ArcSegments(radius * k_, radians) + 1); }

  std::vector<Vec2> Circle(float cx, float cy, float r) const { return Ellipse(cx, cy, r, r); }
  // An explicit n gives two ellipses of different size the same point count, as the rings passed
  // to Band have; left at 0, it follows the larger radius and is at least 12.
  std::vector<Vec2> Ellipse(float cx, float cy, float rx, float ry, int n = 0) const {
    if (n <= 0) n = std::max(12, Segments(std::max(rx, ry), 2 * kPi));
    return EllipseContour(cx, cy, rx, ry, n);
  }
  std::vector<Vec2> RoundRect(float x, float y, float w, float h, float r) const {
    return RoundedRectContour(x, y, w, h, r, std::max(2, Segments(r, kPi / 2)));
  }
  // A stroke from a to b with round ends.
  std::vector<Vec2> Capsule(Vec2 a, Vec2 b, float r) const {
    const float ang = std::atan2(b.y - a.y, b.x - a.x);
    const int n = Segments(r, kPi);
    std::vector<Vec2> out;
    // Half a turn about b, and the next loop does the same about a; the straight sides are the
    // jumps between the loops. For {14, 50} to {86, 50} with r 10, this one runs from (86, 40)
    // through (96, 50) to (86, 60) and the next from (14, 60) to (14, 40), so a stroke reaches r
    // beyond both its end points.
    for (int i = 0; i <= n; ++i) {
      const float t = ang - kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(n);
      out.push_back({b.x + r * std::cos(t), b.y + r * std::sin(t)});
    }
    for (int i = 0; i <= n; ++i) {
      const float t = ang + kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(n);
      out.push_back({a.x + r * std::cos(t), a.y + r * std::sin(t)});
    }
    return out;
  }
  // An arc of radius r and the given width from angle a0 to a1 (degrees, clockwise on screen).
  std::vector<Vec2> ArcBand(float cx, float cy, float r, float width, float a0, float a1) const {
    const int n = Segments(r + width / 2, (a1 - a0) * kDeg);
    std::vector<Vec2> out;
    for (int i = 0; i <= n; ++i) {
      const float t = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n)) * kDeg;
      out.push_back({cx + (r + width / 2) * std::cos(t), cy + (r + width / 2) * std::sin(t)});
    }
    // Back along the inner edge in reverse, which makes the band one outline without a hole. The
    // width must stay below 2 * r, or the inner radius turns negative.
    for (int i = n; i >= 0; --i) {
      const float t = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n)) * kDeg;
      out.push_back({cx + (r - width / 2) * std::cos(t), cy + (r - width / 2) * std::sin(t)});
    }
    return out;
  }
  std::vector<Vec2> Star(float cx, float cy, float outer, float inner, int points, float startDeg) const {
    std::vector<Vec2> out;
    // Outer and inner corners alternate: with five points a step is 36 degrees, and a start of -90
    // puts the first point straight up.
    for (int i = 0; i < points * 2; ++i) {
      const float t = (startDeg + 180.f * static_cast<float>(i) / static_cast<float>(points)) * kDeg;
      const float r = i % 2 == 0 ? outer : inner;
      out.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return out;
  }
  // A closed Catmull-Rom curve through the control points.
  std::vector<Vec2> Smooth(const std::vector<Vec2>& c) const {
    std::vector<Vec2> out;
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
      // The indices wrap to close the curve; n is added before the 1 is taken off because i is
      // unsigned and starts at 0.
      const Vec2 p0 = c[(i + n - 1) % n], p1 = c[i], p2 = c[(i + 1) % n], p3 = c[(i + 2) % n];
      const float len = std::hypot(p2.x - p1.x, p2.y - p1.y);
      // The chord of a 60 degree arc is as long as its radius, so the distance between neighbours
      // serves as the radius here.
      const int steps = std::max(2, Segments(len, kPi / 3));
      // t stops short of 1, since the next stretch begins at that very control point; a repeated
      // point would give an edge of no length.
      for (int s = 0; s < steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps), t2 = t * t, t3 = t2 * t;
        auto f = [&](float a, float b, float cc, float d) {
          return 0.5f * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 + (-a + 3 * b - 3 * cc + d) * t3);
        };
        out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
      }
    }
    return out;
  }
  // A lens from a to b whose sides bulge `bulge` units out of the chord on either side.
  std::vector<Vec2> Lens(Vec2 a, Vec2 b, float bulgeLeft, float bulgeRight) const {
    const Vec2 m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    // a and b must differ, or this divides by zero.
    const Vec2 n{-(b.y - a.y) / len, (b.x - a.x) / len};
    // The middle of a quadratic curve lies half way out to its control point, hence the factor 2:
    // from {4, 50} to {96, 50} with a bulge of 19, c1 is (50, 88) and that side's middle is (50,
    // 69).
    const Vec2 c1{m.x + n.x * bulgeLeft * 2, m.y + n.y * bulgeLeft * 2};
    const Vec2 c2{m.x - n.x * bulgeRight * 2, m.y - n.y * bulgeRight * 2};
    const int steps = Segments(len / 2, kPi);
    std::vector<Vec2> out;
    auto quad = [&](Vec2 p, Vec2 c, Vec2 q) {
      for (int s = 0; s < steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps), u = 1 - t;
        out.push_back({u * u * p.x + 2 * u * t * c.x + t * t * q.x, u * u * p.y + 2 * u * t * c.y + t * t * q.y});
      }
    };
    quad(a, c1, b);
    quad(b, c2, a);
    return out;
  }
  // Turns design points about a pivot (degrees, clockwise on screen).
  static std::vector<Vec2> Turned(std::vector<Vec2> pts, Vec2 pivot, float degrees) {
    const Turn t = Turn::Degrees(pivot, degrees);
    for (Vec2& p : pts) p = t.Apply(p);
    return pts;
  }

 private:
  void Add(bool cut, std::vector<Vec2> design) {
    SymbolPart p;
    p.cut = cut;
    p.outline = Scaled(design);
    parts.push_back(std::move(p));
  }
  std::vector<Vec2> Scaled(std::vector<Vec2> pts) const {
    for (Vec2& p : pts) p = {p.x * k_, p.y * k_};
    return pts;
  }
  float k_;
};

// Blade, stem, midrib and the inner ends of the veins all lie on the diagonal x + y = 100; a point
// moved off it no longer meets the others.
void Leaf(Pen& p) {
  p.Fill(p.Lens({20, 80}, {86, 14}, 20, 20));
  p.Fill(p.Capsule({24, 76}, {9, 91}, 4));
  p.Cut(p.Capsule({28, 72}, {72, 28}, 2.4f));
  // Side veins leave the midrib towards the tip, two on each half.
  p.Cut(p.Capsule({40, 60}, {36, 47}, 1.8f));
  p.Cut(p.Capsule({53, 47}, {50, 35}, 1.8f));
  p.Cut(p.Capsule({40, 60}, {53, 64}, 1.8f));
  p.Cut(p.Capsule({53, 47}, {65, 50}, 1.8f));
}

void Star(Pen& p) { p.Fill(p.Star(50, 54, 48, 21, 5, -90)); }

void Drop(Pen& p) {
  // The tip's sides leave the round bottom along its tangents.
  const Vec2 c{50, 62};
  const float r = 32, tipY = 4;
  const float d = c.y - tipY;
  const float a = std::asin(r / d) / kDeg;  // half the tip's angle
  // The arc takes the long way round the bottom, as 90 degrees points down on screen. With d at
  // 58, a is about 33.5, so it runs from -33.5 to 213.5 degrees and meets the right side near (77,
  // 44). r must stay below d for the asin to exist.
  const float from = -90 + (90 - a), to = 270 - (90 - a);
  std::vector<Vec2> out{{50, tipY}};
  const int n = p.Segments(r, (to - from) * kDeg);
  for (int i = 0; i <= n; ++i) {
    const float t = (from + (to - from) * static_cast<float>(i) / static_cast<float>(n)) * kDeg;
    out.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
  }
  p.Fill(out);
  // A highlight at the lower left, 18 to 24 units from the centre, which leaves 8 units of body
  // outside it.
  p.Cut(p.ArcBand(c.x, c.y, 21, 6, 115, 165));
}

void Heart(Pen& p) {
  // Two round lobes and the point below them, joined along the lobes' tangents: the point
  // stays a clean right-ish angle at every size instead of a hairline cusp.
  const Vec2 tip{50, 91};
  const float r = 22;
  const Vec2 lobes[2] = {{29, 36}, {71, 36}};
  Vec2 touch[2];
  for (int i = 0; i < 2; ++i) {
    const float dx = lobes[i].x - tip.x, dy = lobes[i].y - tip.y;
    const float d = std::hypot(dx, dy);
    const float side = i == 0 ? -1.f : 1.f;  // the outer tangent of each lobe
    // The direction from the tip to the lobe's centre, turned outwards by the angle between centre
    // line and tangent; run is the tangent's length by Pythagoras. For the left lobe d is about
    // 58.9 and run 54.6, so touch[0] lands near (13, 51).
    const float dir = std::atan2(dy, dx) + side * std::asin(r / d);
    const float run = std::sqrt(d * d - r * r);
    touch[i] = {tip.x + run * std::cos(dir), tip.y + run * std::sin(dir)};
  }
  p.Fill(p.Circle(lobes[0].x, lobes[0].y, r));
  p.Fill(p.Circle(lobes[1].x, lobes[1].y, r));
  // {50, 40} lies inside both lobes, 21.4 units from either centre against a radius of 22, so no
  // gap opens between the three parts and the notch above stays clear.
  p.Fill({tip, touch[0], lobes[0], {50, 40}, lobes[1], touch[1]});
}

void Flame(Pen& p) {
  // The dip at {37, 34} parts the small tongue at {31, 17} from the main tip at {56, 3}.
  p.Fill(p.Smooth({{56, 3},
                   {70, 20},
                   {81, 38},
                   {85, 60},
                   {78, 81},
                   {62, 94},
                   {42, 95},
                   {24, 86},
                   {15, 68},
                   {16, 48},
                   {24, 32},
                   {31, 17},
                   {37, 34},
                   {45, 22}}));
  p.Cut(p.Smooth({{51, 50}, {61, 64}, {63, 78}, {55, 87}, {44, 87}, {37, 78}, {40, 64}}));
}

void Bolt(Pen& p) { p.Fill({{60, 2}, {18, 56}, {45, 56}, {33, 98}, {84, 38}, {56, 38}, {72, 2}}); }

void Gift(Pen& p) {
  p.Fill(p.RoundRect(8, 32, 84, 17, 4));
  p.Fill(p.RoundRect(15, 52, 70, 42, 4));
  // The ribbon reads as a strip set off from the box by two thin gaps.
  p.Cut({{40, 30}, {44, 30}, {44, 96}, {40, 96}});
  // Both cuts overrun lid and box by 2 units at top and bottom, so no sliver is left there; the
  // strip between them is 12 units wide.
  p.Cut({{56, 30}, {60, 30}, {60, 96}, {56, 96}});
  // One count for all four ellipses, from the largest radius. Turning keeps the point order, so
  // outline and hole still match point for point, and the tilt dips each loop's inner end towards
  // the knot.
  const int n = p.Segments(14, 2 * kPi);
  p.Band(Pen::Turned(p.Ellipse(35, 20, 14, 8.5f, n), {35, 20}, 18),
         Pen::Turned(p.Ellipse(35, 20, 7.5f, 3.5f, n), {35, 20}, 18));
  p.Band(Pen::Turned(p.Ellipse(65, 20, 14, 8.5f, n), {65, 20}, -18),
         Pen::Turned(p.Ellipse(65, 20, 7.5f, 3.5f, n), {65, 20}, -18));
  p.Fill(p.Circle(50, 26, 7));
}

void Lock(Pen& p) {
  p.Fill(p.ArcBand(50, 42, 22, 10, 180, 360));
  // The arch has radii 27 and 17, so its left foot covers x 23 to 33 at y 42. The legs repeat
  // those widths, start one unit above the feet and end inside the body, which hides the seams.
  p.Fill({{23, 41}, {33, 41}, {33, 50}, {23, 50}});
  p.Fill({{67, 41}, {77, 41}, {77, 50}, {67, 50}});
  p.Fill(p.RoundRect(14, 46, 72, 48, 10));
  p.Cut(p.Circle(50, 64, 8));
  p.Cut({{46.5f, 66}, {53.5f, 66}, {57, 83}, {43, 83}});
}

void Plus(Pen& p) {
  // With its round ends each stroke reaches from 4 to 96.
  p.Fill(p.Capsule({14, 50}, {86, 50}, 10));
  p.Fill(p.Capsule({50, 14}, {50, 86}, 10));
}

void Pause(Pen& p) {
  p.Fill(p.RoundRect(20, 14, 21, 72, 7));
  p.Fill(p.RoundRect(59, 14, 21, 72, 7));
}

void Diamond(Pen& p) {
  p.Fill({{26, 14}, {74, 14}, {95, 38}, {50, 92}, {5, 38}});
  const float w = 1.9f;
  // The facet lines stop inside the silhouette: those from y 17 reach up to 15.1 with their round
  // ends, so the top edge at 14 stays whole.
  p.Cut(p.Capsule({9, 38}, {91, 38}, w));
  p.Cut(p.Capsule({36, 38}, {50, 84}, w));
  p.Cut(p.Capsule({64, 38}, {50, 84}, w));
  p.Cut(p.Capsule({30, 17}, {36, 38}, w));
  p.Cut(p.Capsule({70, 17}, {64, 38}, w));
  p.Cut(p.Capsule({50, 17}, {36, 38}, w));
  p.Cut(p.Capsule({50, 17}, {64, 38}, w));
}

void Hand(Pen& p) {
  p.Fill(p.Capsule({42, 12}, {42, 60}, 9.5f));  // the pointing finger
  p.Fill(p.Capsule({58, 44}, {58, 60}, 8.5f));
  p.Fill(p.Capsule({72, 48}, {72, 62}, 8));
  p.Fill(p.Capsule({32, 72}, {16, 56}, 8));  // thumb
  p.Fill(p.RoundRect(30, 50, 50, 42, 15));
  // Neighbouring fingers overlap by about 2 units, and these grooves run through the overlaps.
  // They come after the palm, which starts at y 50 and would otherwise fill their lower ends.
  p.Cut(p.Capsule({50.5f, 46}, {50.5f, 62}, 1.6f));
  p.Cut(p.Capsule({65.5f, 50}, {65.5f, 64}, 1.6f));
  p.Cut(p.Capsule({33, 66}, {27, 60}, 1.6f));
}

void Eye(Pen& p) {
  p.Fill(p.Lens({4, 50}, {96, 50}, 19, 19));
  p.Cut(p.Lens({14, 50}, {86, 50}, 13, 13));
  // Filled after the cut that hollows the eye. Its radius of 16 lies between the hollow's half
  // height of 13 and the outer 19, so it joins the rim above and below.
  p.Fill(p.Circle(50, 50, 16));
  p.Cut(p.Circle(56, 44, 5));
}

std::vector<Vec2> Astroid(const Pen& p, float cx, float cy, float r) {
  // A four-point sparkle: a squashed circle whose sides curve inward.
  const int n = std::max(32, p.Segments(r, 2 * kPi));
  std::vector<Vec2> out;
  for (int i = 0; i < n; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    const float c = std::cos(t), s = std::sin(t);
    const float e = 2.4f;
    // A power above 1 pulls the sides in while the four tips stay at r: at 45 degrees the factor
    // falls from 0.71 to about 0.44. The power is taken of the absolute value, as a negative base
    // with a fractional exponent gives NaN, and copysign restores the quadrant.
    out.push_back({cx + r * std::copysign(std::pow(std::fabs(c), e), c), cy + r * std::copysign(std::pow(std::fabs(s), e), s)});
  }
  return out;
}

void Sparkle(Pen& p) {
  p.Fill(Astroid(p, 44, 56, 42));
  p.Fill(Astroid(p, 82, 18, 15));
}

void Wheel(Pen& p) {
  const int n = p.Segments(34, 2 * kPi);
  p.Band(p.Ellipse(50, 50, 33, 33, n), p.Ellipse(50, 50, 25, 25, n));
  p.Fill(p.Circle(50, 50, 9));
  for (int k = 0; k < 6; ++k) {
    const float t = static_cast<float>(k) * 60.f * kDeg;
    // Each spoke starts inside the hub of radius 9 and, with its round end, reaches 30, within the
    // rim's 25 to 33, so no gap shows at either end.
    p.Fill(p.Capsule({50 + 8 * std::cos(t), 50 + 8 * std::sin(t)}, {50 + 27 * std::cos(t), 50 + 27 * std::sin(t)}, 3));
  }
  // Flames licking off the rim in the direction it turns.
  for (int k = 0; k < 6; ++k) {
    const float t = static_cast<float>(k) * 60.f + 30.f;
    auto at = [](float r, float deg) { return Vec2{50 + r * std::cos(deg * kDeg), 50 + r * std::sin(deg * kDeg)}; };
    // The points at radius 30 sit within the rim and root the flame there; the tip at 48 is 14
    // degrees ahead, which makes it lean clockwise.
    p.Fill(p.Smooth({at(30, t - 16), at(40, t - 8), at(48, t + 14), at(38, t + 6), at(30, t + 10)}));
  }
}

void Sash(Pen& p) {
  // A silk ribbon swinging in an S, widest in the middle, its two ends trailing off.
  auto curve = [](float t) {
    const float u = 1 - t;
    const Vec2 a{8, 76}, b{34, -6}, c{66, 106}, d{92, 24};
    return Vec2{u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
  };
  const int n = std::max(24, p.Segments(50, 2 * kPi));
  std::vector<Vec2> left, right;
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // The direction comes from two nearby points on the curve. Clamping keeps t within 0 to 1, so
    // at the ends the difference is one-sided but still not zero, as the division by len needs.
    const Vec2 a = curve(std::max(0.f, t - 0.01f)), b = curve(std::min(1.f, t + 0.01f)), m = curve(t);
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    const Vec2 nrm{-(b.y - a.y) / len, (b.x - a.x) / len};
    // Half the width: 2.5 at both ends, 11 in the middle.
    const float half = 2.5f + 8.5f * std::sin(kPi * t);
    left.push_back({m.x + nrm.x * half, m.y + nrm.y * half});
    right.push_back({m.x - nrm.x * half, m.y - nrm.y * half});
  }
  std::vector<Vec2> out = left;
  // The right side is appended backwards, so the outline goes round the ribbon once instead of
  // crossing itself.
  out.insert(out.end(), right.rbegin(), right.rend());
  p.Fill(out);
  const int m = p.Segments(12, 2 * kPi);
  p.Band(p.Ellipse(24, 24, 13, 13, m), p.Ellipse(24, 24, 8, 8, m));
}

void Spear(Pen& p) {
  p.Fill(p.Capsule({10, 90}, {62, 38}, 4));
  p.Fill(p.Lens({56, 44}, {94, 6}, 8, 8));
  // The crossbar stands square to the shaft, its middle (57, 43) on the diagonal that shaft and
  // head share.
  p.Fill(p.Capsule({50, 36}, {64, 50}, 4));
  // The fire tassel under the head.
  p.Fill(p.Smooth({{50, 52}, {42, 66}, {34, 70}, {38, 60}, {30, 62}, {38, 52}}));
}

void Thunder(Pen& p) {
  p.Fill(p.Circle(34, 38, 15));
  p.Fill(p.Circle(55, 30, 19));
  p.Fill(p.Circle(74, 42, 13));
  // Gives the three puffs a common base at y 58; the bolt starts at 62 and so hangs clear of the
  // cloud.
  p.Fill(p.RoundRect(14, 36, 74, 22, 11));
  p.Fill({{56, 62}, {34, 82}, {49, 82}, {40, 99}, {70, 74}, {56, 74}, {66, 62}});
}

}  // namespace

std::vector<SymbolPart> SymbolArt(Symbol symbol, float size) {
  Pen p(size);
  switch (symbol) {
    // Adds no parts, so the result is an empty list.
    case Symbol::None: break;
    case Symbol::Leaf: Leaf(p); break;
    case Symbol::Star: Star(p); break;
    case Symbol::Drop: Drop(p); break;
    case Symbol::Heart: Heart(p); break;
    case Symbol::Flame: Flame(p); break;
    case Symbol::Bolt: Bolt(p); break;
    case Symbol::Gift: Gift(p); break;
    case Symbol::Lock: Lock(p); break;
    case Symbol::Plus: Plus(p); break;
    case Symbol::Pause: Pause(p); break;
    case Symbol::Diamond: Diamond(p); break;
    case Symbol::Hand: Hand(p); break;
    case Symbol::Eye: Eye(p); break;
    case Symbol::Sparkle: Sparkle(p); break;
    case Symbol::Wheel: Wheel(p); break;
    case Symbol::Sash: Sash(p); break;
    case Symbol::Spear: Spear(p); break;
    case Symbol::Thunder: Thunder(p); break;
  }
  // A member of a local is not moved out by a plain return, so without std::move the whole list
  // would be copied.
  return std::move(p.parts);
}

std::vector<Symbol> AllSymbols() {
  std::vector<Symbol> out;
  // Relies on the enumerators running without gaps from Leaf to Thunder; a symbol declared outside
  // that range would be left out.
  for (int i = static_cast<int>(Symbol::Leaf); i <= static_cast<int>(Symbol::Thunder); ++i)
    out.push_back(static_cast<Symbol>(i));
  return out;
}

}  // namespace qf
